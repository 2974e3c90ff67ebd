<?php
// The value a box of the add form starts with: its default, or, sent back
// from a refusal of the add page, what the visitor typed (an emptied box
// empty), from the page's $keloTyped and keloTyped. The add form loads
// this file where a box has a default.
function keloStarted($name, $start)
{
     global $keloTyped;
     return $keloTyped ? keloTyped($name) : htmlspecialchars($start, ENT_QUOTES, 'ISO-8859-1');
}
