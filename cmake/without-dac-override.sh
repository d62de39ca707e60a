#!/bin/sh
# Runs a command without the power to read past file permissions, so that a
# folder with mode 000 really cannot be enumerated. Root drops the capabilities;
# anyone else never had them.
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --bounding-set=-dac_override,-dac_read_search "$@"
fi
exec "$@"
