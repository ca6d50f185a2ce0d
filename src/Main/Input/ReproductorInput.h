// The input player: reads a recording back and drives the application with it, frame by frame:
// key and button bits, events, pointer motion, the console pad, and the decorations of the rolling demo (pictures
// and sounds, from the recording's own lines and from its timed rolling list).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Main/Input/CabeceraGrabacion.h"
#include "Main/Input/ReproductorInputLector.h"

class Fichero;
class GELienzo;

// The overlay of the rolling demo: a graphic library of pictures and a line of text. The graphics
// subsystem fills it in; while `g_SuperposicionRolling` is null playbacks run without overlay.
class SuperposicionRolling {
public:
    virtual ~SuperposicionRolling() = default;
    // Loads the library; false when it cannot be loaded.
    virtual bool Carga(const char* biblioteca) = 0;
    virtual void Libera() = 0;
    // Draws the named picture of the library solid and fully opaque; nothing when it is absent.
    virtual void PintaImagen(GELienzo& lienzo, const char* nombre, int32_t x, int32_t y) = 0;
    virtual void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto) = 0;  // in white
};
extern SuperposicionRolling* g_SuperposicionRolling;

// One timed entry of a recording's rolling list.
struct EntradaRollingTemporizada {
    enum Tipo : int32_t { NINGUNO = -1, BITMAP = 0, WAVE = 1, ACT_TECLAS = 2, DEACT_TECLAS = 3 };
    uint32_t vuelta = 0;  // mission tick at which it fires
    int32_t tipo = NINGUNO;
    std::string nombre;
    int32_t x = 0, y = 0;
    int32_t frames = 0;
};

class ReproductorInput {
public:
    static constexpr const char* TRAZA = "OUTPUT\\DebugInfo.Ply";
    static constexpr const char* BIBLIOTECA = "DATA\\BRIEFING\\Rolling.grl";
    static constexpr int32_t CUENTA_DOBLE_CLIC = 10;

    ~ReproductorInput() { Detiene(); }

    // 0 when the playback started, 1 when the recording (or the overlay library) could not be
    // opened. Without `lecturaDirecta` the name is a name in the output folder. While a nested
    // playback plays, that one starts again.
    int32_t Inicia(const char* fichero, const char* carpetaCapturas, bool traza, bool lecturaDirecta);
    // Stops this playback and the one nested in it.
    void Detiene();
    // A playback started while this one plays (a lesson that a recorded press at the tutorial's
    // desk starts) plays in its place; this one holds, unread, until `TerminaAnidada`. 1 when the
    // nested one cannot start: this one goes on.
    int32_t IniciaAnidada(const char* fichero, const char* carpetaCapturas, bool traza, bool lecturaDirecta);
    // Stops the nested playback; this one goes on where it was, with the overlay library they
    // share, which the nested one released, loaded again.
    void TerminaAnidada();
    bool IsAnidada() const { return anidada != nullptr; }

    // What follows acts on the playback that plays: the nested one while there is one.
    void Actualiza();
    void Pinta(GELienzo& lienzo);
    void Captura(bool activa);
    void EscribeTraza(const char* texto);
    // The user stopped the playback (Esc): it finishes now.
    void Finaliza();

    bool IsAbierto() const { return Activa().abierto; }
    bool IsTerminado() const { return Activa().terminado; }
    bool IsTraza() const { return Activa().traza; }
    int32_t GetFramesDesdeFin() const { return Activa().framesDesdeFin; }
    int32_t GetFrames() const { return Activa().frames; }
    uint32_t GetBitsTeclas() const { return Activa().bitsTeclas; }
    uint32_t GetBitsBotones() const { return Activa().bitsBotones; }
    bool IsMostrarTeclas() const { return Activa().mostrarTeclas; }
    const CabeceraGrabacion& GetCabecera() const { return Activa().cabecera; }
    const std::vector<EntradaRollingTemporizada>& GetLista() const { return Activa().lista; }
    const std::string& GetTexto() const { return Activa().texto; }
    bool IsSuperposicionVisible() const { return Activa().superposicion.visible; }

    // Reads the rolling list of a recording name (NAME.ROL gives OUTPUT\NAME.CSA); empty when
    // there is none.
    static std::vector<EntradaRollingTemporizada> LeeLista(const char* fichero);

private:
    struct Superposicion {
        bool visible = false;
        int32_t frames = 0;
        std::string imagen;
        int32_t x = 0, y = 0;
    };

    ReproductorInput& Activa() { return anidada != nullptr ? *anidada : *this; }
    const ReproductorInput& Activa() const { return anidada != nullptr ? *anidada : *this; }
    int32_t IniciaPropia(const char* fichero, const char* carpetaCapturas, bool traza, bool lecturaDirecta);
    void DetienePropia();
    void Reinicia();
    // One line; true when reading goes on in this frame.
    bool ProcesaLinea(const std::string& linea);
    void AplicaLista();
    void MuestraImagen(const std::string& nombre, int32_t x, int32_t y, int32_t frames);
    void TomaBitsPrimeraLinea();
    void ReproducePad(uint32_t bits, int32_t x, int32_t y);

    bool abierto = false;
    int32_t frames = 0;
    int32_t ultimaMarca = 0;
    int32_t valorTexto = 0;
    std::string texto;
    bool terminado = true;
    int32_t espera = 0;
    uint32_t bitsTeclas = 0;
    uint32_t bitsBotones = 0;
    CabeceraGrabacion cabecera;
    CabeceraGrabacion ajustesGuardados;
    Fichero* fichero = nullptr;
    LectorLineas lector;
    std::string carpetaCapturas;
    int32_t framesDesdeFin = 0;
    Fichero* ficheroTraza = nullptr;
    bool traza = false;
    bool bibliotecaCargada = false;
    Superposicion superposicion;
    std::vector<EntradaRollingTemporizada> lista;
    size_t siguienteEntrada = 0;
    bool mostrarTeclas = false;
    int32_t cuentaDobleClic = 0;
    std::unique_ptr<ReproductorInput> anidada;
};

extern ReproductorInput* g_ReproductorInput;

// A condition under which every playback holds where it stands, reading no line and counting no
// wait, while it is true (a developer run's wait for the other peers of a network game); none by
// default, and null puts it away.
using RetencionReproduccion = bool (*)();
void PonRetencionReproduccion(RetencionReproduccion retencion);
