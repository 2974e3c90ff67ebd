<?php
// Every place a PHP file reads the request, the session or a cookie by a
// name, found by PHP's own tokenizer: a request, session or cookie array
// indexed, and the calls that take such a name (filter_input,
// filter_has_var, session_name, setcookie, setrawcookie). One line each:
// the file, the line, the kind (request, session, cookie) and the name
// when a single string literal gives it, else "?". Comments and the text
// outside the PHP blocks are the tokenizer's to leave out.
$arrays = array(
    '$HTTP_GET_VARS' => 'request', '$HTTP_POST_VARS' => 'request', '$_GET' => 'request', '$_POST' => 'request',
    '$_REQUEST' => 'request', '$HTTP_COOKIE_VARS' => 'cookie', '$_COOKIE' => 'cookie',
    '$HTTP_SESSION_VARS' => 'session', '$_SESSION' => 'session',
);
$calls = array('filter_input' => 1, 'filter_has_var' => 1, 'session_name' => 0, 'setcookie' => 0, 'setrawcookie' => 0);
$sources = array('INPUT_GET' => 'request', 'INPUT_POST' => 'request', 'INPUT_REQUEST' => 'request',
                 'INPUT_COOKIE' => 'cookie');

// The tokens of the file, blanks and comments left out.
function meaningful($text)
{
    $out = array();
    foreach (token_get_all($text) as $token) {
        if (is_array($token) && in_array($token[0], array(T_WHITESPACE, T_COMMENT, T_DOC_COMMENT), true)) {
            continue;
        }
        $out[] = $token;
    }
    return $out;
}

function text($token) { return is_array($token) ? $token[1] : $token; }

// The tokens of the argument or index that starts at $at, up to the ","
// or the closing bracket at its depth; $at is moved past them.
function operand($tokens, &$at)
{
    $depth = 0;
    $quoted = false;
    $taken = array();
    for (; $at < count($tokens); ++$at) {
        $t = text($tokens[$at]);
        if ($depth === 0 && !$quoted && ($t === ',' || $t === ')' || $t === ']')) {
            break;
        }
        if ($t === '"') {
            $quoted = !$quoted;  // a string the page writes variables into
        } elseif ($t === '(' || $t === '[' || $t === '{' || (is_array($tokens[$at]) && $tokens[$at][0] === T_CURLY_OPEN)) {
            ++$depth;
        } elseif ($t === ')' || $t === ']' || $t === '}') {
            --$depth;
        }
        $taken[] = $tokens[$at];
    }
    return $taken;
}

function named($taken)
{
    if (count($taken) === 1 && is_array($taken[0]) && $taken[0][0] === T_CONSTANT_ENCAPSED_STRING) {
        $literal = $taken[0][1];
        return stripcslashes(substr($literal, 1, -1));
    }
    return '?';
}

foreach (array_slice($argv, 1) as $file) {
    $tokens = meaningful(file_get_contents($file));
    for ($i = 0; $i < count($tokens); ++$i) {
        $token = $tokens[$i];
        if (!is_array($token)) {
            continue;
        }
        if ($token[0] === T_VARIABLE && $token[1] === '$GLOBALS' && text($tokens[$i + 1] ?? '') === '[') {
            // $GLOBALS['_GET'][...], $GLOBALS[$source][...]: the array it names.
            $at = $i + 2;
            $source = operand($tokens, $at);
            $array = named($source);
            if (text($tokens[$at + 1] ?? '') !== '[' || ($array !== '?' && !isset($arrays['$' . $array]))) {
                continue;
            }
            $kind = $array === '?' ? 'request' : $arrays['$' . $array];
            $at += 2;
            echo $file, "\t", $token[2], "\t", $kind, "\t", named(operand($tokens, $at)), "\n";
        } elseif ($token[0] === T_VARIABLE && isset($arrays[$token[1]]) && text($tokens[$i + 1] ?? '') === '[') {
            $at = $i + 2;
            echo $file, "\t", $token[2], "\t", $arrays[$token[1]], "\t", named(operand($tokens, $at)), "\n";
        } elseif ($token[0] === T_STRING && isset($calls[strtolower($token[1])]) && text($tokens[$i + 1] ?? '') === '('
                  && !in_array(text($tokens[$i - 1] ?? ''), array('function', '->', '::'), true)) {
            $at = $i + 2;
            $arguments = array();
            while ($at < count($tokens) && text($tokens[$at]) !== ')') {
                $arguments[] = operand($tokens, $at);
                if (text($tokens[$at] ?? '') === ',') {
                    ++$at;
                }
            }
            $which = $calls[strtolower($token[1])];
            if (count($arguments) <= $which) {
                continue;  // session_name() asks the name; it names none
            }
            $kind = 'cookie';
            if ($which === 1) {
                $source = text($arguments[0][0] ?? '');
                if (!isset($sources[$source])) {
                    continue;
                }
                $kind = $sources[$source];
            }
            echo $file, "\t", $token[2], "\t", $kind, "\t", named($arguments[$which]), "\n";
        }
    }
}
