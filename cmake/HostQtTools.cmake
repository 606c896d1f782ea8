# Included after project() in a cross build (CMAKE_PROJECT_INCLUDE): Qt's
# code generators and translation tools are the host's, since the arm64
# packages' are arm64 programs. Defined before Qt's configuration, which
# then keeps them.
foreach(tool moc rcc uic lrelease lupdate lconvert)
  if(NOT TARGET Qt5::${tool})
    add_executable(Qt5::${tool} IMPORTED GLOBAL)
    set_target_properties(Qt5::${tool} PROPERTIES IMPORTED_LOCATION /usr/lib/qt5/bin/${tool})
  endif()
endforeach()
