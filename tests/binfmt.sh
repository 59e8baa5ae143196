# Sourced by the scripts in tests/: lets the kernel hand programs of other processors to
# qemu-user (qemu-user-static), so that tests and programs built for them run as they
# are. Needs root the first time, to register them with binfmt_misc.

# registrarqemu ARCH...: qemu-user's names for processors (i386, aarch64, m68k, ...).
registrarqemu() {
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  local arquitetura
  for arquitetura in "$@"; do
    [ -e "/proc/sys/fs/binfmt_misc/qemu-$arquitetura" ] && continue
    if [ "$arquitetura" = i386 ]; then
      # Debian ships no rule for i386 on an x86-64 machine, whose kernel would run it
      # natively; this one's kernel cannot.
      printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
        > /proc/sys/fs/binfmt_misc/register
    else
      cat "/usr/lib/binfmt.d/qemu-$arquitetura.conf" > /proc/sys/fs/binfmt_misc/register
    fi
  done
}

