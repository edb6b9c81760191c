document.body.append('Quenvale');
