import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { HomePlaceholder } from './home-placeholder';
import { removeCloak } from './cloak';
import '../index.css';

removeCloak(document);

const root = document.getElementById('root');
if (!root) throw new Error('The page has no #root element');
createRoot(root).render(
  <StrictMode>
    <HomePlaceholder />
  </StrictMode>,
);
