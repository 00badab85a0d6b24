# Compile options shared by every target of the cross build.
add_library(dx_options INTERFACE)
target_compile_features(dx_options INTERFACE cxx_std_17)
target_compile_options(dx_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unknown-pragmas)
target_compile_definitions(dx_options INTERFACE
  WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501 _WIN32_IE=0x0600)
# Everything the plug-ins and tools need from the runtime is linked in: only system DLLs are imported.
target_link_options(dx_options INTERFACE -static -static-libgcc -static-libstdc++)
# Release plug-ins travel with movies: code for size, and no debug sections (the runtime's
# archives bring theirs into every link).
target_compile_options(dx_options INTERFACE $<$<CONFIG:Release>:-Os>)
target_link_options(dx_options INTERFACE $<$<CONFIG:Release>:-s>)
# dx_speed_sources(FILES...): sources of the current folder on the path every Lingo call takes,
# built for speed in a release: at -Os their small loops and clears turn into slow string
# instructions, and they are a small part of each plug-in.
function(dx_speed_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-O2>)
endfunction()
