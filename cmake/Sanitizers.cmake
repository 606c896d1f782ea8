# Sanitizer builds. Each is its own build directory; the options are exclusive.
if(LV_ASAN AND LV_TSAN)
  message(FATAL_ERROR "LV_ASAN and LV_TSAN cannot be combined")
endif()
if(LV_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LV_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# In a fuzzing build every library carries the fuzzer's coverage counters,
# so the targets are guided through the code they reach, not only their own.
if(LV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
