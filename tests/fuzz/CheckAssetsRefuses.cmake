# Runs `rulo --check-assets` over a fresh assets folder holding only INPUT (sounds under
# Resources/, anything else at the top) and an empty build list; passes when rulo exits 1 with
# exactly one error line. Arguments: RULO, INPUT, WORK (the folder to use).
file(REMOVE_RECURSE ${WORK})
get_filename_component(name ${INPUT} NAME)
if(name MATCHES "\\.(ogg|wav|sprite\\.json)$")
  set(place ${WORK}/Resources/Fuzz)
else()
  set(place ${WORK})
endif()
file(MAKE_DIRECTORY ${place} ${WORK}/Scenes)
file(COPY ${INPUT} DESTINATION ${place})
file(WRITE ${WORK}/Scenes/BuildList.json "{\"scenes\": []}\n")

execute_process(COMMAND ${RULO} --check-assets --assets ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "\\[(Error|Exception|Assert)\\][^\n]*" errors "${err}")
list(LENGTH errors count)
message("${err}")
if(NOT code EQUAL 1 OR NOT count EQUAL 1)
  message(FATAL_ERROR "${name}: exit code ${code} and ${count} error lines; wanted 1 and 1")
endif()
