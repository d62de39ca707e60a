# The actions on selected results, driven in the real Sorvane.exe. The
# programs that Sorvane starts for files are the launcher tests' recorder.
target_sources(sorvane_e2e_driver PRIVATE
    driver/ForegroundWindow.cpp
    driver/MessageBoxes.cpp
    driver/RealInput.cpp)

# The text search's texts beyond ASCII: a driver that speaks UTF-8 as Sorvane does.
sorvane_add_e2e_test(e2e_actions_reports 150
    actions_selection_test.cpp actions_report_test.cpp actions_text_search_test.cpp utf8_driver.rc)
sorvane_add_e2e_test(e2e_actions_files 150
    actions_delete_test.cpp actions_open_test.cpp actions_folder_picker_test.cpp)
sorvane_add_e2e_test(e2e_actions_dialog 150 actions_message_box_owner_test.cpp actions_list_input_test.cpp)
# Long actions on the worker, held where the test says in the walk host.
sorvane_add_e2e_test(e2e_action_worker 300 action_worker_test.cpp)
add_dependencies(e2e_action_worker walk_host)
# The list's columns, its order and Save Results As...
sorvane_add_e2e_test(e2e_result_list 300 result_list_test.cpp)
foreach(target e2e_actions_reports e2e_actions_files e2e_actions_dialog e2e_action_worker e2e_result_list)
    add_dependencies(${target} launch_recorder)
endforeach()
