# The layers of src/ and what each may include: the one statement of the
# layer graph. cmake/CheckLayers.cmake refuses an include that runs back up
# it, and src/ui/CMakeLists.txt links each window's library to the ui
# folders its list names, so the links and the includes cannot drift apart.
#
# AN1X_LAYERS: every folder of src/ that is a layer (the desktop program's
# folders under src/ui/, one a window, each a layer of its own).
# allowed_LAYER: the layers whose headers LAYER may include, itself among them.
set(AN1X_LAYERS bank sound breeding sysex midi preview audio match cli
    ui/shared ui/about ui/midi ui/steering ui/soundpage ui/previews ui/match ui/keepers ui/main ui/app)
set(allowed_bank bank)
set(allowed_sound bank sound)
set(allowed_breeding bank sound breeding)
set(allowed_sysex bank sound breeding sysex)
set(allowed_midi bank sound breeding sysex midi)
set(allowed_preview bank sound breeding sysex preview)
set(allowed_audio bank sound breeding sysex midi preview audio)
set(allowed_match bank sound breeding sysex midi preview audio match)
set(allowed_cli bank sound breeding sysex midi preview audio match cli)
set(core_and_midi bank sound breeding sysex midi preview audio match)
set(allowed_ui/shared ${core_and_midi} ui/shared)
set(allowed_ui/about ${core_and_midi} ui/shared ui/about)
set(allowed_ui/midi ${core_and_midi} ui/shared ui/midi)
set(allowed_ui/steering ${core_and_midi} ui/shared ui/steering)
set(allowed_ui/soundpage ${core_and_midi} ui/shared ui/soundpage)
set(allowed_ui/previews ${core_and_midi} ui/shared ui/midi ui/previews)
set(allowed_ui/match ${core_and_midi} ui/shared ui/previews ui/match)
set(allowed_ui/keepers ${core_and_midi} ui/shared ui/midi ui/keepers)
set(allowed_ui/main ${core_and_midi} ui/shared ui/about ui/midi ui/steering ui/soundpage
    ui/previews ui/match ui/keepers ui/main)
set(allowed_ui/app ${core_and_midi} ui/shared ui/midi ui/keepers ui/main ui/app)
