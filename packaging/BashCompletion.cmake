# The bash completion of an1x-breed (made at build time from its commands'
# declarations), where bash-completion loads it on first use.
set(AN1X_COMPLETIONS_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${AN1X_BASH_COMPLETION} DESTINATION ${AN1X_COMPLETIONS_DIR})
list(APPEND AN1X_INSTALLED_FILES ${AN1X_COMPLETIONS_DIR}/an1x-breed)
