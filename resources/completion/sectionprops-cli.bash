# bash completion for sectionprops-cli: options, the words of --format, --method and
# --compression-flange, and files where a file goes (FILE.input, the --batch FILE.csv, the
# report that --save names).
# Options come from the tool's own --help (--search --help once --search is on the line), so
# they are never out of date.

_sectionprops_cli_files()
{
    # Files ending in any of .$1 .$2 ..., and folders to look into.
    compopt -o filenames 2>/dev/null
    local ext
    mapfile -t COMPREPLY < <(for ext; do compgen -f -X "!*.$ext" -- "$cur"; done; compgen -d -- "$cur")
}

_sectionprops_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local word search=
    for word in "${COMP_WORDS[@]}"; do
        [[ $word == --search ]] && search=--search
    done
    local help
    help=$("$1" $search --help 2>/dev/null)

    case $prev in
        --format)
            local formats="report json rtf svg"
            [[ -n $search ]] && formats="report json csv"
            mapfile -t COMPREPLY < <(compgen -W "$formats" -- "$cur")
            return ;;
        --method)
            mapfile -t COMPREPLY < <(compgen -W "lrfd asd" -- "$cur")
            return ;;
        --compression-flange)
            mapfile -t COMPREPLY < <(compgen -W "top bottom" -- "$cur")
            return ;;
        --locale)
            local names
            names=$(locale -a 2>/dev/null | sed -n 's/^\([a-z][a-z]*_[A-Z][A-Z]\).*/\1/p' | sort -u)
            mapfile -t COMPREPLY < <(compgen -W "C en_US de_DE $names" -- "$cur")
            return ;;
        --save)
            # The report's name; after FILE.input it may be left out.
            if [[ $cur != -* ]]; then
                _sectionprops_cli_files txt rtf
                return
            fi ;;
        --batch)
            if [[ $cur != -* ]]; then
                _sectionprops_cli_files csv
                [[ -z $cur ]] && COMPREPLY+=(-)
                return
            fi ;;
    esac
    # The help writes a value-taking option with its value in capitals: "--fy KSI".
    if [[ $prev == --* && $help =~ (^|[^a-z-])"$prev"\ [A-Z] ]]; then
        COMPREPLY=()
        return
    fi

    if [[ $cur == -* ]]; then
        local options
        options=$(grep -o -e '--[a-z][a-z-]*' <<<"$help" | sort -u)
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        [[ $prev == --batch && $cur == - ]] && COMPREPLY+=(-)
        return
    fi
    [[ -z $search ]] && _sectionprops_cli_files input
}

complete -F _sectionprops_cli sectionprops-cli
