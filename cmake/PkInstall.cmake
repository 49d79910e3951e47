# Where `cmake --install` and the Debian package put the programs: all of them in one folder,
# because each finds its siblings next to itself (the default player, the launchers' main
# program) and the data path rule tests lib/plattenkiste. Only programs are installed; tests,
# benchmarks, fuzz targets and the documentation tools stay in the build tree.
include(GNUInstallDirs)
set(PK_INSTALL_PROGRAM_DIR lib/plattenkiste)

# pk_install_program(TARGET): installs one of the programs into the program folder.
function(pk_install_program target)
  if(NOT PK_BUILD_FUZZ)
    install(TARGETS ${target} RUNTIME DESTINATION ${PK_INSTALL_PROGRAM_DIR})
  endif()
endfunction()
