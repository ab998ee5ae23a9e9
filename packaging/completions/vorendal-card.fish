# fish completion for vorendal-card: fish asks the tool's bash completion, so every shell offers the same
# (see vorendal-card.bash, installed in the bash-completion folder of the same share folder).
# Installed, it lies in the bash-completion folder of this share folder; in the source tree, beside this file.
for __vorendal_card_bash in (status dirname)/../../bash-completion/completions/vorendal-card \
        (status dirname)/vorendal-card.bash /usr/share/bash-completion/completions/vorendal-card
    test -r $__vorendal_card_bash; and break
end
set -g __vorendal_card_bash $__vorendal_card_bash

function __vorendal_card_complete
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vorendal_card; printf "%s\n" "${COMPREPLY[@]}"' \
        vorendal-card $__vorendal_card_bash (commandline -opc) (commandline -ct)
end

complete -c vorendal-card -f -a '(__vorendal_card_complete)'
