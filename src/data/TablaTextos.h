// The string table: every text shown to the player, looked up by a four-character identifier
// ("MMAI" is 0x4D4D4149, first character in the most significant byte). Read once from
// "DATA\\STR\\GLOBAL.STR", one entry a line: four characters, one separator, the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TablaTextos {
public:
    static constexpr const char* RUTA_GLOBAL = "DATA\\STR\\GLOBAL.STR";
    static constexpr size_t LONGITUD_TEXTO = 255;

    TablaTextos() = default;
    TablaTextos(const TablaTextos&) = delete;
    TablaTextos& operator=(const TablaTextos&) = delete;
    TablaTextos(TablaTextos&&) = default;
    TablaTextos& operator=(TablaTextos&&) = default;

    // Reads a table through the file system; 0 on success, 1 when the file cannot be read.
    int32_t Carga(const char* ruta);
    // Reads a table from bytes held in memory (they end at the first NUL); always 0.
    int32_t CargaDeMemoria(const char* bytes, size_t tamano);
    void Libera();

    // The text of the first entry with that identifier; " " when there is none (or the table
    // is not loaded), and then `falta` (when given) receives 1, else 0.
    const char* GetTexto(uint32_t identificador, int32_t* falta = nullptr) const;
    const char* GetTextoNombre(const char* nombre4, int32_t* falta = nullptr) const;
    // Appends an entry with a copy of the text (null stays null and reads as missing).
    void Anade(uint32_t identificador, const char* texto);

    bool IsCargada() const { return cargada; }
    size_t GetNumEntradas() const { return entradas.size(); }

    // The identifier of a four-character name; 0 when its first character is NUL.
    static uint32_t Identificador(const char* nombre4);

private:
    struct Entrada {
        uint32_t identificador = 0;
        std::unique_ptr<char[]> texto;
    };

    std::vector<Entrada> entradas;  // in file order
    bool cargada = false;
};

// The one string table, created by start-up.
extern TablaTextos* g_TablaTextos;
