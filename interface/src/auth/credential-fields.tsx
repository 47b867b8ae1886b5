// The e-mail and password inputs the sign-in, sign-up and reset screens share.

interface FieldProps {
  value: string;
  onChange: (value: string) => void;
}

export function EmailField({ value, onChange }: FieldProps) {
  return (
    <label className="field">
      <span>Email</span>
      <input
        type="email"
        name="email"
        autoComplete="email"
        placeholder="you@example.com"
        required
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}

interface PasswordFieldProps extends FieldProps {
  autoComplete: 'current-password' | 'new-password';
  placeholder: string;
}

export function PasswordField({ value, onChange, autoComplete, placeholder }: PasswordFieldProps) {
  return (
    <label className="field">
      <span>Password</span>
      <input
        type="password"
        name="password"
        autoComplete={autoComplete}
        placeholder={placeholder}
        required
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}
