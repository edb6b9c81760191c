# Compiling files into the executable as read-only data.

# quenvale_embed_files(<target> <header name> <symbol> <file> [<symbol> <file>...])
#
# Adds to <target> one function per file, declared in the generated header
# "<header name>.hh": std::span<const std::uint8_t> quenvale::embedded::<symbol>().
function(quenvale_embed_files target header)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded")
  set(declarations "")
  set(definitions "")
  set(assembly "")
  set(files "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs symbol file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND files "${file}")
    set(label "quenvale_embed_${symbol}")
    string(APPEND declarations "std::span<const std::uint8_t> ${symbol}();\n")
    string(APPEND definitions
      "extern \"C\" const std::uint8_t ${label}[];\n"
      "extern \"C\" const std::uint8_t ${label}_end[];\n"
      "std::span<const std::uint8_t> quenvale::embedded::${symbol}() { return {${label}, ${label}_end}; }\n")
    string(APPEND assembly
      "  .section .rodata.${label},\"a\",@progbits\n"
      "  .balign 16\n"
      "  .globl ${label}\n"
      "  .globl ${label}_end\n"
      "${label}:\n"
      "  .incbin \"${file}\"\n"
      "${label}_end:\n"
      "  .byte 0\n")
  endwhile()
  string(APPEND assembly "  .section .note.GNU-stack,\"\",@progbits\n")
  file(GENERATE OUTPUT "${out_dir}/${header}.hh" CONTENT
    "#pragma once\n#include <cstdint>\n#include <span>\n\nnamespace quenvale::embedded {\n\n${declarations}\n}  // namespace quenvale::embedded\n")
  file(GENERATE OUTPUT "${out_dir}/${header}.cc" CONTENT
    "#include \"${header}.hh\"\n\n${definitions}")
  file(GENERATE OUTPUT "${out_dir}/${header}.S" CONTENT "${assembly}")
  set_source_files_properties("${out_dir}/${header}.S" PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE "${out_dir}/${header}.cc" "${out_dir}/${header}.S")
  target_include_directories(${target} PRIVATE "${out_dir}")
endfunction()

# quenvale_add_asset_table(<target> <function> <web folder>)
#
# An object library defining quenvale::<function>(), the asset table of every
# file under <web folder>, packed again whenever a file there changes.
function(quenvale_add_asset_table target function folder)
  get_filename_component(folder "${folder}" ABSOLUTE)
  file(GLOB_RECURSE web_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  add_custom_command(
    OUTPUT "${base}.cc" "${base}.S" "${base}.bin"
    COMMAND quenvale-pack-assets "${folder}" "${base}" "${function}"
    DEPENDS quenvale-pack-assets ${web_files}
    COMMENT "Packing the web files of ${folder}"
    VERBATIM)
  set_source_files_properties("${base}.S" PROPERTIES OBJECT_DEPENDS "${base}.bin")
  add_library(${target} OBJECT "${base}.cc" "${base}.S")
  target_link_libraries(${target} PRIVATE quenvale::assets)
endfunction()
