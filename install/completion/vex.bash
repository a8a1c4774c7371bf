# Bash completion for the vex console programs: their options, and file names where a file is
# due. Installed once under each program's name, so bash-completion loads it for any of them.

_vex_complete() {
  local cur prev
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  local options="-h --help --version"
  case "$1" in
    vexpack)
      options="--base --into --map --free --fill --out-map --dry-run $options"
      case "$prev" in
        --base | --free | --fill) return 0 ;;  # a hexadecimal address, range or byte
      esac
      ;;
    vexrip)
      options="--at $options"
      [ "$prev" = --at ] && return 0  # hexadecimal addresses
      ;;
    vexsheet)
      options="--at --colour --mono --look --beam-timing --beam-speed --beam-record-time
               --beam-settle --beam-width --beam-saturation $options"
      case "$prev" in
        --look)
          mapfile -t COMPREPLY < <(compgen -W "lines beam" -- "$cur")
          return 0
          ;;
        --beam-timing)
          mapfile -t COMPREPLY < <(compgen -W "steady fixed" -- "$cur")
          return 0
          ;;
        --at | --beam-speed | --beam-record-time | --beam-settle | --beam-width | --beam-saturation)
          return 0  # hexadecimal addresses, numbers
          ;;
      esac
      ;;
    vexsvg)
      options="--into --at --each-group --fit --scale --tolerance --any-error --sheet --outline $options"
      case "$prev" in
        --at | --scale | --tolerance) return 0 ;;  # a number
      esac
      ;;
    vexprobe | vexmap)
      # No file arguments: vexprobe asks for its file, vexmap reads none.
      mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
      return 0
      ;;
  esac
  if [[ "$cur" == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  else
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    compopt -o filenames 2>/dev/null
  fi
  return 0
}

complete -F _vex_complete vexprobe vexlist vexhex vexmap vexpack vexrip vexfont vexsheet vexsvg
