# The fault suite: the real program under bad input and faults - a changing
# or hostile file system, broken settings and registrations, and load.
target_sources(sorvane_e2e_driver PRIVATE
    driver/HandleCount.cpp
    driver/TreeSnapshot.cpp)

# The programs that Sorvane starts for files are the launcher tests' recorder.
# Walks under churn and a folder of 50,000 entries: minutes on a loaded machine.
sorvane_add_e2e_test(e2e_faults_walk 900 fault_walk_test.cpp)
add_dependencies(e2e_faults_walk walk_host)
sorvane_add_e2e_test(e2e_faults_actions 300 fault_actions_test.cpp fault_settings_test.cpp fault_disk_memory_test.cpp)
add_dependencies(e2e_faults_actions walk_host)
target_compile_definitions(e2e_faults_actions PRIVATE SORVANE_WALK_HOST_UNIX_PATH="$<TARGET_FILE:walk_host>")
sorvane_add_e2e_test(e2e_faults_registry 180 fault_registry_test.cpp)
sorvane_add_e2e_test(e2e_faults_load 600 fault_load_test.cpp)
add_dependencies(e2e_faults_load walk_host)
foreach(target e2e_faults_walk e2e_faults_actions e2e_faults_registry e2e_faults_load)
    add_dependencies(${target} launch_recorder)
endforeach()

# A folder that cannot be enumerated needs a process that cannot override
# permissions; elsewhere that test skips itself.
add_test(NAME e2e_faults_walk_unreadable_folder
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/without-dac-override.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:e2e_faults_walk> --gtest_filter=*Unreadable*)
set_tests_properties(e2e_faults_walk_unreadable_folder PROPERTIES RESOURCE_LOCK display TIMEOUT 120)
