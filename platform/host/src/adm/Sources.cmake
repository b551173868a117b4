# Sources of the dialog manager, added to the host library.
set(HOST_ADM_SOURCES)
