// Resource and control identifiers, shared by the resource script and the code.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_SORVANE_DIALOG 102
#define IDR_MAINFRAME 128

// System-menu command of the About item.
#define IDM_ABOUTBOX 0x0010

// Commands of the result list's menu that no button has; the others take
// their button's id.
#define IDM_SHOW_IN_FOLDER 32771
#define IDM_COPY_FULL_PATH 32772
#define IDM_MOVE_TO_RECYCLE_BIN 32773
#define IDM_SAVE_RESULTS 32774

// Controls of the main dialog.
#define IDC_BROWSE 1000
#define IDC_FOLDER 1001
#define IDC_NAME_PATTERN 1002
#define IDC_SMALLER_THAN 1003
#define IDC_LARGER_THAN 1004
#define IDC_LARGER_UNITS 1005
#define IDC_SMALLER_UNITS 1006
#define IDC_RESULTS 1008
#define IDC_TEXT_FOR_SEARCH 1009
#define IDC_SEARCH_TEXT 1010
#define IDC_OPEN 1011
#define IDC_REPORT 1012
#define IDC_STATUS 1013
#define IDC_BEFORE_DATE 1014
#define IDC_AFTER_DATE 1015
#define IDC_USE_BEFORE 1016
#define IDC_USE_AFTER 1017
#define IDC_DELETE 1018
#define IDC_STOP 1019
#define IDC_EXCLUDE_PATTERN 1020
#define IDC_INCLUDE_HIDDEN 1021
#define IDC_MATCH_CASE 1022
#define IDC_WHOLE_WORD 1023
#define IDC_PROGRESS 1024
