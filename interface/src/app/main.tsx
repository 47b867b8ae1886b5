import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
// Module initialisation creates the backend client and the query cache before anything renders.
import '../backend/backend-client';
import '../backend/query-client';
import { App } from './app';
import { clearPrerenderedMarkup, removeCloak } from './cloak';
import '../index.css';
import '../ui/ui.css';

removeCloak(document);

const root = document.getElementById('root');
if (!root) throw new Error('The page has no #root element');
clearPrerenderedMarkup(root, window.location.pathname);
createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
