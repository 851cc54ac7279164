# The layers of src/ and what each may include: the one statement of the
# layer graph. cmake/CheckLayers.cmake refuses an include that runs back up
# it, and src/ui/CMakeLists.txt links each window's library to the ui
# folders its list names, so the links and the includes cannot drift apart.
#
# AN1X_LAYERS: every folder of src/ that is a layer. Two folders are split
# into rooms, each a layer of its own: the desktop program's, one room a
# window (src/ui/NAME/), and breeding's, one room a part of it
# (src/breeding/NAME/). A file of such a folder must sit in one of its rooms.
# allowed_LAYER: the layers whose headers LAYER may include, itself among them.
# Breeding's rooms, bottom up: the random source, the options and the map of a
# sound they read, crossing (with what a child came from), mutation, climbing
# on both, the keepers file on its own, and the session over all of them.
set(AN1X_BREEDING_ROOMS breeding/random breeding/options breeding/crossing breeding/mutation
    breeding/climbing breeding/keepers breeding/session)
set(AN1X_ROOMED_FOLDERS ui breeding)
set(AN1X_LAYERS bank sound ${AN1X_BREEDING_ROOMS} sysex midi preview audio match cli
    ui/shared ui/about ui/midi ui/steering ui/soundpage ui/previews ui/match ui/keepers ui/main ui/app)
set(allowed_bank bank)
set(allowed_sound bank sound)
set(allowed_breeding/random breeding/random)
set(allowed_breeding/options bank sound breeding/options)
set(allowed_breeding/crossing bank sound breeding/random breeding/options breeding/crossing)
set(allowed_breeding/mutation bank sound breeding/random breeding/options breeding/crossing
    breeding/mutation)
set(allowed_breeding/climbing bank sound breeding/random breeding/options breeding/crossing
    breeding/mutation breeding/climbing)
set(allowed_breeding/keepers bank sound breeding/keepers)
set(allowed_breeding/session bank sound ${AN1X_BREEDING_ROOMS})
set(below_sysex bank sound ${AN1X_BREEDING_ROOMS})
set(allowed_sysex ${below_sysex} sysex)
set(allowed_midi ${below_sysex} sysex midi)
set(allowed_preview ${below_sysex} sysex preview)
set(allowed_audio ${below_sysex} sysex midi preview audio)
set(allowed_match ${below_sysex} sysex midi preview audio match)
set(allowed_cli ${below_sysex} sysex midi preview audio match cli)
set(core_and_midi ${below_sysex} sysex midi preview audio match)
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
