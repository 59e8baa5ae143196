# registrarqemu, sourced by .ci/platforms, .ci/verify-release and emuladores/wine: lets the
# kernel hand programs of other processors to qemu-user (Debian's package qemu-user, from
# bookworm-backports: see .ci/run), so that tests and programs built for them run as
# they are. Needs root the first time, to register them with binfmt_misc.
# shellcheck shell=bash

# The rule for i386, which Debian ships no rule for on an x86-64 machine, whose kernel
# would run it natively; this one's kernel cannot.
REGRA_I386=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F'

# registrarqemu ARCH...: qemu-user's names for processors (i386, aarch64, m68k, ...).
# A rule already there that starts another qemu, such as the one of an older
# qemu-user-static, is replaced: which qemu runs the programs is part of what is tested.
# Scripts that run at once register under one lock, so that none finds a rule half
# replaced, or registers one that another has just registered.
registrarqemu() {
  (
    flock 8
    registrarqemusozinho "$@"
  ) 8> "${TMPDIR:-/tmp}/casa-binfmt.lock"
}
registrarqemusozinho() {
  local pasta=/proc/sys/fs/binfmt_misc arquitetura regra interpretador
  [ -e "$pasta/register" ] || mount -t binfmt_misc binfmt_misc "$pasta"
  for arquitetura in "$@"; do
    if [ "$arquitetura" = i386 ]; then
      regra=$REGRA_I386
    else
      regra=$(< "/usr/lib/binfmt.d/qemu-$arquitetura.conf")
    fi
    # The seventh field of a rule is the program that the kernel starts.
    interpretador=$(printf '%s' "$regra" | cut -d: -f7)
    if [ -e "$pasta/qemu-$arquitetura" ]; then
      grep -qxF "interpreter $interpretador" "$pasta/qemu-$arquitetura" && continue
      echo -1 > "$pasta/qemu-$arquitetura"
    fi
    printf '%s' "$regra" > "$pasta/register"
  done
}
