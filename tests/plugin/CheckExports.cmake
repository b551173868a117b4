# Fails unless the module's dynamic symbol table defines PluginMain and nothing else, and leaves
# nothing to the host's C++ library: the module carries its own, so that all of its memory goes
# through its own allocation operators.
# Usage: cmake -DNM=<nm> -DMODULE=<Marigold.so> -P CheckExports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${MODULE}")
endif()
string(STRIP "${symbols}" symbols)
string(REPLACE "\n" ";" lines "${symbols}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT symbols MATCHES " T PluginMain$")
  message(FATAL_ERROR "Marigold.so must export PluginMain alone; it defines:\n${symbols}")
endif()
message(STATUS "Marigold.so exports PluginMain alone")

execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
  OUTPUT_VARIABLE needed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]*@(GLIBCXX|CXXABI)_[^\n]*" fromHostLibrary "${needed}")
if(fromHostLibrary)
  string(REPLACE ";" "\n" fromHostLibrary "${fromHostLibrary}")
  message(FATAL_ERROR "Marigold.so takes these from the host's C++ library:\n${fromHostLibrary}")
endif()
message(STATUS "Marigold.so carries its own C++ library")
