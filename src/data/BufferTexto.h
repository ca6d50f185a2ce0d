// A growable text that writers append to: macro expansions and the compact form of data nodes.
#pragma once

#include <cstdint>
#include <string>

class BufferTexto {
public:
    void Anade(const char* texto);
    void Anade(const char* texto, size_t cuenta);
    void Anade(char c) { texto.push_back(c); }
    void Vacia() { texto.clear(); }

    // Always NUL-terminated.
    const char* GetTexto() const { return texto.c_str(); }
    size_t GetLongitud() const { return texto.size(); }

private:
    std::string texto;
};
