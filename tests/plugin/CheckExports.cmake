# Fails unless the module's dynamic symbol table defines PluginMain and nothing else.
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
