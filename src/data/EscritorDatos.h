// Builds the text of a tagged data file in memory: tagged values, anonymous values inside lists,
// named and anonymous blocks and lists, indented by two blanks per open level, lines ended with
// CR LF. The caller takes the finished text with `GetTexto` and stores it itself. What the writer
// produces reads back through the tagged data parser into the same tree, as long as words hold no
// delimiter; `EscribeTextoSeguro` chooses a form that always reads back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class EscritorDatos {
public:
    static constexpr uint32_t kPasoCrecimiento = 20480;  // bytes added by every growth
    static constexpr int kMaxProfundidad = 255;
    static constexpr int kLargoMaxEntreComillas = 1023;  // quotes included
    static constexpr size_t kLargoMaxLeido = 255;  // what the reader keeps of a word or string

    // Kind of each open level.
    enum : uint8_t { kNivelBloque = 0, kNivelLista = 1, kNivelRaiz = 2 };

    EscritorDatos();
    ~EscritorDatos();
    EscritorDatos(const EscritorDatos&) = delete;
    EscritorDatos& operator=(const EscritorDatos&) = delete;

    // Drops a previous text and starts afresh with 20480 bytes of room. Returns 0.
    int Inicia();
    // Starts afresh keeping the buffer it has.
    void Reinicia();
    void Libera();

    // The text written so far, ended by a NUL. Valid until the next write, `Inicia` or `Libera`;
    // an empty text when the writer holds no buffer.
    const char* GetTexto();
    uint32_t GetLongitud() const { return escritos; }
    uint32_t GetCapacidad() const { return capacidad; }
    int GetProfundidad() const { return profundidad; }
    bool IsIniciado() const { return iniciado; }

    // One value line; a null tag writes the value alone (the form used inside lists).
    void EscribeInt(int32_t valor, const char* tag);
    void EscribeFloat(float valor, const char* tag);
    // Only the low byte counts: 256 writes 0.
    void EscribeBool(int32_t valor, const char* tag);
    // The word as it is, unchecked.
    void EscribeCadena(const char* palabra, const char* tag);
    // The text between double quotes, unescaped, the whole cut to 1023 characters.
    void EscribeCadenaEntreComillas(const char* texto, const char* tag);
    // A text that must read back whole: a bare word when it reads back as one, else a quoted
    // string. Quotes, CR and LF cannot stand in any form and the reader keeps 255 characters: what
    // cannot stand is dropped and false is returned.
    bool EscribeTextoSeguro(const char* texto, const char* tag);

    // A named block (esLista 0) or list (esLista 1).
    void AbreBloque(const char* tag, int esLista);
    void AbreBloqueAnonimo();
    void AbreListaAnonima();
    // Close one level (never below 0) and write "]" or ")"; the kind of the level is not checked.
    void CierraBloque();
    void CierraLista();
    void Desindenta();

    // The text and CR LF, without indentation; the text alone.
    void EscribeLinea(const char* texto);
    void EscribeTexto(const char* texto);

    // Makes room for n more bytes plus the final NUL. False when the text would pass 4 GiB.
    bool Reserva(uint32_t n);

    // Whether a text reads back unchanged as a bare word of the tagged data format.
    static bool IsPalabraValida(const char* texto);

private:
    void Anade(const char* bytes, uint32_t n);
    void AnadeTexto(const char* texto);
    void AnadeIndentacion();
    void AnadeFinLinea();
    void LineaValor(const char* valor, const char* tag);
    void AbreNivel(uint8_t tipo);
    void CierraNivel(char cierre);

    bool iniciado = false;
    std::unique_ptr<char[]> texto;
    uint32_t capacidad = 0;
    uint32_t escritos = 0;
    int profundidad = 0;
    uint8_t tipoNivel[kMaxProfundidad + 1] = {};
};
