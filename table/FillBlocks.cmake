# Included by the top-level CMakeLists.txt, so that the generated sources
# belong to the directory of the targets that compile them.
# Each row file becomes one source of fill blocks; the index lists the blocks
# of all files in the order the Rubydata constructor runs them.
set(table_dir ${PROJECT_SOURCE_DIR}/table)
add_executable(tablegen ${table_dir}/generator/tablegen.cpp)
target_include_directories(tablegen PRIVATE ${PROJECT_SOURCE_DIR}/host/include)

file(GLOB PHONARI_ROW_FILES CONFIGURE_DEPENDS ${table_dir}/readings-*.tsv)
list(SORT PHONARI_ROW_FILES)
set(generated ${CMAKE_BINARY_DIR}/table/generated)
file(MAKE_DIRECTORY ${generated})

set(sources)
foreach(rows IN LISTS PHONARI_ROW_FILES)
  get_filename_component(name ${rows} NAME_WE)
  set(out ${generated}/${name}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND tablegen source ${rows} ${out}
    DEPENDS tablegen ${rows}
    COMMENT "Generating fill blocks from ${name}.tsv" VERBATIM)
  list(APPEND sources ${out})
endforeach()

add_custom_command(OUTPUT ${generated}/FillBlocks.inc
  COMMAND tablegen index ${generated}/FillBlocks.inc ${PHONARI_ROW_FILES}
  DEPENDS tablegen ${PHONARI_ROW_FILES}
  COMMENT "Listing the fill blocks" VERBATIM)
add_custom_target(phonari_fill_index DEPENDS ${generated}/FillBlocks.inc)

# The fill blocks are straight-line calls on the object under construction,
# where the vptr, null and alignment checks of the undefined-behaviour
# sanitizer find nothing, yet make each source take a minute to compile. The
# sanitizer build drops those three for the generated sources only.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*undefined")
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-fno-sanitize=vptr,null,alignment")
endif()

set(PHONARI_FILL_SOURCES ${sources})
set(PHONARI_GENERATED_DIR ${generated})
