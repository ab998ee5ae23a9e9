# bash completion for vorendal-card.
#
# What it completes comes from the tool itself, so it never falls behind it: the commands from
# `vorendal-card --help`, each command's arguments and options from the usage line of
# `vorendal-card COMMAND --help`, the connected loopers from `vorendal-card list`, and the presets of a
# card from `vorendal-card info CARD --json`. Audio files, folders, images and setlists complete as paths.
# zsh runs this through bashcompinit; fish asks it through bash. The help is read in English (LANGUAGE=en),
# whatever language the tool speaks to the user: its "Usage:" and "Commands:" are what is looked for.

# The usage line of a command, without "Usage: vorendal-card COMMAND".
_vorendal_card_usage() {
    local tool=$1 command=$2
    LANGUAGE=en "$tool" "$command" --help 2>/dev/null | sed -n '1s/^Usage: [^ ]* [^ ]* *//p'
}

_vorendal_card() {
    local tool=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
    local prev= i command= command_at=0
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # The command is the first word that is not an option of the tool itself.
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -*) ;;
        *) command=${COMP_WORDS[i]} command_at=$i; break ;;
        esac
    done

    if [ -z "$command" ]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "-v --verbose -q --quiet -h --help --version" -- "$cur"))
        else
            local commands
            commands=$(LANGUAGE=en "$tool" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return 0
    fi

    # Positional names and options as the usage line gives them: "CARD PRESET LOOP FILE [--volume V]
    # [--measures auto|N] [--no-verify]". An option followed by an upper-case word, or by choices between
    # bars, takes a value.
    local usage word positional=() options=() valued=() values=()
    usage=$(_vorendal_card_usage "$tool" "$command")
    [ -z "$usage" ] && return 0
    # Split at blanks (the usage line holds no pattern characters once its brackets are gone); written so
    # that zsh's bash emulation reads it the same.
    local -a parts
    parts=(${usage//[\[\]]/ })
    for ((i = 0; i < ${#parts[@]}; i++)); do
        word=${parts[i]}
        case $word in
        --* | -?)
            options+=("$word")
            if [[ ${parts[i + 1]:-} =~ ^[A-Z][A-Za-z0-9._]*$ || ${parts[i + 1]:-} =~ ^[a-zA-Z0-9]+([|][a-zA-Z0-9]+)+$ ]]; then
                valued+=("$word")
                values+=("${parts[i + 1]}")
                ((i++))
            fi
            ;;
        *) [[ $word =~ ^[A-Z][A-Za-z0-9._]*$ ]] && positional+=("$word") ;;
        esac
    done

    # The value of an option: a path when it names a file or a folder, else nothing to offer (a number, a
    # title, a size).
    local v
    for ((i = 0; i < ${#valued[@]}; i++)); do
        if [ "$prev" = "${valued[i]}" ]; then
            case ${values[i]} in
            FILE | DIR | FOLDER | *.*)
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -- "$cur"))
                ;;
            *"|"*)
                # The words among the choices ("auto" of "auto|N").
                local choice choices=
                for choice in $(printf '%s' "${values[i]}" | tr '|' ' '); do
                    [[ $choice =~ ^[a-z]+$ ]] && choices="$choices $choice"
                done
                COMPREPLY=($(compgen -W "$choices" -- "$cur"))
                ;;
            esac
            return 0
        fi
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${options[*]} --help" -- "$cur"))
        return 0
    fi

    # Which positional argument this is: the words after the command that are not options or their values.
    # The card whose presets are offered is the first, or a second card named before (copy's TOCARD).
    local index=0 card=
    for ((i = command_at + 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == -* ]]; then
            for v in "${valued[@]}"; do
                [ "$word" = "$v" ] && ((i++))
            done
            continue
        fi
        if [ "$index" -eq 0 ]; then
            card=$word
        elif [ "${positional[index]}" = TOCARD ]; then
            # A number there is TO itself, and TOCARD was left out; anything else is the card TO is on.
            if [[ $word =~ ^[0-9]+$ ]]; then
                ((index += 2))
                continue
            fi
            card=$word
        fi
        ((index++))
    done
    local name=${positional[index]:-}

    case $name in
    CARD)
        local devices
        devices=$("$tool" list 2>/dev/null | cut -f1)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -W "$devices" -- "$cur") $(compgen -f -- "$cur"))
        ;;
    PRESET | FROM | TO | A | B | TOCARD)
        [ -z "$card" ] && return 0
        local presets
        presets=$("$tool" info "$card" --json 2>/dev/null | sed -n 's/^ *"number": *\([0-9][0-9]*\).*/\1/p')
        COMPREPLY=($(compgen -W "$presets" -- "$cur"))
        if [ "$name" = TOCARD ]; then
            # Or another card to copy onto.
            compopt -o filenames 2>/dev/null
            COMPREPLY+=($(compgen -W "$("$tool" list 2>/dev/null | cut -f1)" -- "$cur") $(compgen -f -- "$cur"))
        fi
        ;;
    LOOP) COMPREPLY=($(compgen -W "1 2" -- "$cur")) ;;
    DIR | FOLDER)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -d -- "$cur"))
        ;;
    "") ;;
    *)
        # FILE, OUT.wav, IMAGE, SETLIST and every other name: a path.
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
    return 0
}

complete -F _vorendal_card vorendal-card
