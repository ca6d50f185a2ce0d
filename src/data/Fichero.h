// Byte streams handed out by the file system: a file on disk (`FicheroDisco`) or a read-only
// window onto one file stored inside a mounted pack (`FicheroEnPCK`). Callers see only `Fichero`
// and end a stream with `SistemaFicheros::CierraFichero`.
#pragma once

#include <cstdint>
#include <cstdio>

class FicheroPCK;
class SistemaFicheros;

// Origins of `Busca`.
enum OrigenBusqueda : int32_t { BUSCA_ACTUAL = 0, BUSCA_INICIO = 1, BUSCA_FINAL = 2 };

// Modes of opening.
enum ModoFichero : int32_t { MODO_LECTURA = 0, MODO_ESCRITURA = 1, MODO_ANADIR = 2 };

class Fichero {
public:
    Fichero() = default;
    Fichero(const Fichero&) = delete;
    Fichero& operator=(const Fichero&) = delete;
    virtual ~Fichero() { abierto = false; }

    // Reads up to `cuenta` bytes; the number delivered.
    virtual int32_t Lee(void* buffer, int32_t cuenta) = 0;
    // Writes `cuenta` bytes; the number written (0 on failure).
    virtual int32_t Escribe(const void* buffer, int32_t cuenta);
    // Reads one line (ended by LF, CR LF or a lone CR) into a buffer of `tamano` bytes, cut to
    // `tamano` - 1 characters and NUL-terminated; the line end is consumed, not stored.
    virtual void LeeLinea(char* buffer, int32_t tamano) = 0;
    // Writes the text and CR LF; the result of writing the line end.
    virtual int32_t EscribeLinea(const char* texto);
    virtual bool IsFin() = 0;
    // Moves the position; 0 on success.
    virtual int32_t Busca(int32_t desplazamiento, int32_t origen) = 0;
    virtual int32_t Posicion() = 0;
    virtual int32_t Tamano() = 0;
    // The underlying runtime file, or null.
    virtual std::FILE* GetManejador();
    virtual void Cierra() { abierto = false; }

    bool IsAbierto() const { return abierto; }

protected:
    // The line rule shared by both streams, one byte per read so that a line stops exactly at
    // its end and the rest of the stream stays where it was.
    void LeeLineaPorBytes(char* buffer, int32_t tamano);

    bool abierto = false;
};

class FicheroDisco : public Fichero {
public:
    // `sistema` receives the read checksum (may be null: the stream then folds nothing).
    explicit FicheroDisco(SistemaFicheros* sistema = nullptr) : sistema(sistema) {}
    ~FicheroDisco() override;

    // Opens a path (data form with backslashes allowed; each missing component is looked up
    // without regard to case) in mode 0 read, 1 create or truncate, 2 append. 0 or 1.
    int32_t Abre(const char* ruta, int32_t modo);

    int32_t Lee(void* buffer, int32_t cuenta) override;
    int32_t Escribe(const void* buffer, int32_t cuenta) override;
    void LeeLinea(char* buffer, int32_t tamano) override;
    int32_t EscribeLinea(const char* texto) override;
    bool IsFin() override;
    int32_t Busca(int32_t desplazamiento, int32_t origen) override;
    int32_t Posicion() override;
    int32_t Tamano() override;
    std::FILE* GetManejador() override { return manejador; }
    void Cierra() override;

private:
    SistemaFicheros* sistema;
    std::FILE* manejador = nullptr;
};

class FicheroEnPCK : public Fichero {
public:
    ~FicheroEnPCK() override = default;

    // A window of `tamano` bytes from `inicio` inside the pack; the mode is ignored. Always 0.
    int32_t Abre(FicheroPCK* pack, int32_t inicio, int32_t tamano, int32_t modo);

    int32_t Lee(void* buffer, int32_t cuenta) override;
    void LeeLinea(char* buffer, int32_t tamano) override;
    bool IsFin() override { return posicion == tamano; }
    int32_t Busca(int32_t desplazamiento, int32_t origen) override;
    int32_t Posicion() override { return posicion; }
    int32_t Tamano() override { return tamano; }
    void Cierra() override { abierto = false; }

private:
    FicheroPCK* pack = nullptr;  // borrowed: the file system owns it
    int32_t inicio = 0;
    int32_t posicion = 0;
    int32_t tamano = 0;
};
