# Lays out the interface's on-disk assets in OUT: the project's own files
# from SRC, and links to Debian's fonts under the names the interface loads.
file(MAKE_DIRECTORY ${OUT}/fonts)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f ${files})
  if(NOT f MATCHES "\\.qrc$")
    configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
  endif()
endforeach()

set(INTER /usr/share/fonts/opentype/inter)
set(NOTO /usr/share/fonts/opentype/noto)
set(fonts
  "NotoSansCJKtc-Regular.otf=${NOTO}/NotoSansCJK-Regular.ttc"
  "NotoSansCJKtc-Medium.otf=${NOTO}/NotoSansCJK-Regular.ttc"
  "NotoSansCJKtc-Bold.otf=${NOTO}/NotoSansCJK-Bold.ttc"
  "JetBrainsMono-Medium.ttf=/usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-Medium.ttf")
foreach(w Black Bold ExtraBold ExtraLight Medium Regular SemiBold Thin)
  list(APPEND fonts "Inter-${w}.ttf=${INTER}/Inter-${w}.otf")
endforeach()
foreach(entry ${fonts})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 target)
  if(EXISTS ${target})
    file(CREATE_LINK ${target} ${OUT}/fonts/${name} SYMBOLIC)
  endif()
endforeach()
