# What the programs are made of, with each part's licence: the project
# itself and every library that may be linked into the programs or shipped
# beside them. One row each, the only list of them: the About window's
# licences, the Windows folder's licence texts and the Debian package's
# copyright file are all made from it, and a library linked in without a row
# stops the packaging checks. A row is
#
#   NAME | VERSION | LICENCE | TEXTS | LINKED
#
# NAME     as the licences list shows it;
# VERSION  the Debian package whose source version it is (Windows builds
#          it from Debian's source of that version), or "=VERSION";
# LICENCE  its SPDX licence expression;
# TEXTS    the files its licence text is made of, joined by ","; a bare name
#          is one of Debian's common licences (/usr/share/common-licenses);
# LINKED   a regular expression on the lower-case names of the libraries linked into
#          the programs or shipped beside them (a target's name, or a
#          library's file name without its folder, "lib" and suffixes):
#          the row counts only where one matches (empty: always). Qt's
#          own packages link through targets named Wrap* and EntryPoint*.
set(doc /usr/share/doc)
set(AN1X_COMPONENTS
    "AN1x Splicor | =${PROJECT_VERSION} | ${AN1X_LICENCE} | ${PROJECT_SOURCE_DIR}/LICENSE | "
    "Qt | qt6-base-dev | LGPL-3.0-only | ${doc}/qt6-base-dev/copyright,LGPL-3,GPL-3 | ^(qt6|qwindows|wrap|entrypoint)"
    "RtMidi | librtmidi-dev | MIT | ${doc}/librtmidi-dev/copyright | ^rtmidi$"
    "RtAudio | librtaudio-dev | MIT | ${doc}/librtaudio-dev/copyright | ^rtaudio$"
    "libsndfile | libsndfile1-dev | LGPL-2.1-or-later | ${doc}/libsndfile1/copyright,LGPL-2.1 | ^sndfile$"
    "FLAC | libflac-dev | BSD-3-Clause | ${doc}/libflac-dev/copyright | ^flac$"
    "Ogg | libogg-dev | BSD-3-Clause | ${doc}/libogg-dev/copyright | ^ogg$"
    "Vorbis | libvorbis-dev | BSD-3-Clause | ${doc}/libvorbis0a/copyright | ^vorbis(enc|file)?$"
    "Opus | libopus-dev | BSD-3-Clause | ${doc}/libopus-dev/copyright | ^opus$"
    "mpg123 | libmpg123-dev | LGPL-2.1-only | ${doc}/libmpg123-0/copyright,LGPL-2.1 | ^mpg123$"
    "LAME | libmp3lame0 | LGPL-2.0-or-later | ${doc}/libmp3lame0/copyright,LGPL-2 | ^mp3lame$"
    "libebur128 | libebur128-dev | MIT | ${doc}/libebur128-dev/copyright | ^ebur128$"
    "KISS FFT | libkissfft-dev | BSD-3-Clause | ${doc}/libkissfft-dev/copyright | ^kissfft"
    "aubio | libaubio-dev | GPL-3.0-or-later | ${doc}/libaubio-dev/copyright,GPL-3 | ^aubio$"
    "libsamplerate | libsamplerate0-dev | BSD-2-Clause | ${doc}/libsamplerate0/copyright | ^samplerate$"
    "GCC runtime libraries | gcc-mingw-w64-x86-64-posix-runtime | GPL-3.0-or-later WITH GCC-exception-3.1 | ${doc}/gcc-mingw-w64-base/copyright,GPL-3 | ^(stdc\\+\\+|gcc_s)"
    "MinGW-w64 winpthreads | mingw-w64-x86-64-dev | MIT | ${doc}/mingw-w64-common/copyright | ^winpthread"
)
unset(doc)

# Libraries of the system itself (Windows', or the C library's), which
# neither ship nor need a row.
set(AN1X_SYSTEM_LIBRARIES
    "^(c|m|dl|rt|pthread|threads|stdc\\+\\+|gcc|gcc_s|atomic|gl|opengl)$|^(kernel32|user32|gdi32|winmm|ole32|oleaut32|uuid|shell32|advapi32|comdlg32|ws2_32|winspool|imm32|dwmapi|uxtheme|version|setupapi|shlwapi|mpr|userenv|netapi32|wtsapi32|d3d9|d3d11|d3d12|dxgi|dxguid|dwrite|d2d1|opengl32|glu32|ksuser|mfplat|mfuuid|wmcodecdspuuid|dsound|avrt|mincore|authz|synchronization|runtimeobject|winhttp|crypt32|bcrypt|secur32|ntdll|psapi)$")
