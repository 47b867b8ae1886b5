import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { TradeSelector } from './trade-selector';

afterEach(cleanup);

/** Holds the selection the way a profile form does, so changes feed back into the selector. */
function ProfileForm(props: {
  country: string;
  initial: string[];
  onChange: (keys: string[]) => void;
}) {
  const [selected, setSelected] = useState(props.initial);
  return (
    <TradeSelector
      country={props.country}
      selected={selected}
      onChange={(keys) => {
        setSelected(keys);
        props.onChange(keys);
      }}
    />
  );
}

function pressedLabels(): string[] {
  return screen.getAllByRole('button', { pressed: true }).map((button) => button.textContent ?? '');
}

describe('TradeSelector', () => {
  it("shows the country's trades as toggle buttons, marking the selected ones", () => {
    render(<TradeSelector country="IE" selected={['plumbing']} onChange={() => {}} />);
    expect(screen.getAllByRole('button').map((b) => b.textContent)).toEqual([
      'Gas Installer',
      'Electrician',
      'Plumber',
    ]);
    expect(pressedLabels()).toEqual(['Plumber']);
  });

  it('appends an unselected trade and removes a selected one', () => {
    const onChange = vi.fn();
    render(<ProfileForm country="GB" initial={['gas']} onChange={onChange} />);
    fireEvent.click(screen.getByRole('button', { name: 'Roofer' }));
    expect(onChange).toHaveBeenLastCalledWith(['gas', 'roofing']);
    fireEvent.click(screen.getByRole('button', { name: 'Electrician' }));
    expect(onChange).toHaveBeenLastCalledWith(['gas', 'roofing', 'electrical']);
    fireEvent.click(screen.getByRole('button', { name: 'Gas Engineer' }));
    expect(onChange).toHaveBeenLastCalledWith(['roofing', 'electrical']);
    expect(pressedLabels()).toEqual(['Electrician', 'Roofer']);
  });

  it('drops trades the new country lacks when the country changes', () => {
    const onChange = vi.fn();
    const { rerender } = render(
      <ProfileForm country="GB" initial={['gas', 'heating']} onChange={onChange} />,
    );
    expect(onChange).not.toHaveBeenCalled();
    rerender(<ProfileForm country="IE" initial={['gas', 'heating']} onChange={onChange} />);
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(onChange).toHaveBeenCalledWith(['gas']);
    expect(pressedLabels()).toEqual(['Gas Installer']);
  });

  it('reports nothing when every selected trade exists in the new country', () => {
    const onChange = vi.fn();
    const { rerender } = render(
      <ProfileForm country="GB" initial={['plumbing', 'electrical']} onChange={onChange} />,
    );
    rerender(<ProfileForm country="AU" initial={['plumbing', 'electrical']} onChange={onChange} />);
    expect(onChange).not.toHaveBeenCalled();
    expect(pressedLabels()).toEqual(['Electrician', 'Plumber']);
  });

  it('does not submit the surrounding form', () => {
    const onSubmit = vi.fn((event: { preventDefault: () => void }) => event.preventDefault());
    render(
      <form onSubmit={onSubmit}>
        <TradeSelector country="US" selected={[]} onChange={() => {}} />
      </form>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'HVAC Technician' }));
    expect(onSubmit).not.toHaveBeenCalled();
  });
});
