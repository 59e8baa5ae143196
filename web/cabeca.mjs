// The page's first script, in its head, run before anything is laid out: the
// stylesheet's --razao set, so that the first layout is the last.
import { razao } from './razao.mjs';

razao();
