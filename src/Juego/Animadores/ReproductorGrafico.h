// The player of a coloured highlight over one graphic object: the flashing or glowing outline of a
// selected or targeted creature, door or world object. It puts an outline part in one slot of the
// object and links an outline hook to the part that draws the thing in another, then each drawn
// tick moves the outline's sweep row or brightness; when it ends it removes both.
//
// Modes: 1 sweep (a band runs up the outline once), 2 pulse (brightness in a triangle wave 0-31),
// 3 fade (brightness rises to full and holds), 4 steady (full at once). Asked to stop, each mode
// winds down in its own way.
#pragma once

#include <cstdint>
#include <memory>

class FlujoGrabaCarga;
class GEFormaContorno;
class GEGanchoSilueta;
class GEObjetoGrafico;
class GEParteSilueta;

class ReproductorGrafico {
public:
    enum : int32_t { MODO_PARADO = -1, MODO_BARRIDO = 1, MODO_PULSO = 2, MODO_FUNDIDO = 3, MODO_FIJO = 4 };

    ReproductorGrafico();
    virtual ~ReproductorGrafico();
    ReproductorGrafico(const ReproductorGrafico&) = delete;
    ReproductorGrafico& operator=(const ReproductorGrafico&) = delete;

    void Inicializa();
    // For a creature's highlight: the outline follows the creature's volume shape (not owned).
    void InicializaConBicho(const GEFormaContorno* formaBicho);
    // Ends a running highlight and forgets everything.
    void Libera();
    // The object (not owned), the slot whose part draws the thing and the slot for the outline.
    void SetObjeto(GEObjetoGrafico* objetoNuevo, int32_t ranuraModeloNueva, int32_t ranuraEfectoNueva);
    // Mode -1 asks the running highlight to stop; the running mode changes nothing; another
    // mode starts with `valorNuevo` (1: the outline is drawn through the view's occlusion mask).
    void Reproduce(int32_t modoNuevo, uint8_t valorNuevo);
    void SetColor(uint8_t r, uint8_t g, uint8_t b);
    // One drawn tick; whether a mode is still running.
    bool Actualiza();
    // Makes the outline part again after a load.
    void Recrea();

    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetModo() const { return modo; }
    // The colour the next outline is made with.
    void GetColor(uint8_t& r, uint8_t& g, uint8_t& b) const
    {
        r = rojo;
        g = verde;
        b = azul;
    }
    bool IsParando() const { return parando != 0; }
    int32_t GetContador() const { return contador; }
    int32_t GetIntensidad() const { return intensidad; }
    const GEGanchoSilueta* GetEnlace() const { return enlace.get(); }

private:
    void Reinicia();
    void CreaEfecto();
    // The outline part this player put in the effect slot; null when it is gone.
    GEParteSilueta* GetSilueta() const;
    // Frees the hook, unlinks it from the drawing part, empties the effect slot; idle.
    void Termina();

    uint8_t inicializado = 0;
    int32_t modo = MODO_PARADO;
    uint32_t origenBicho = 0;
    uint8_t parando = 0;
    uint8_t valor = 0;
    uint8_t rojo = 0, verde = 0, azul = 0;
    int32_t contador = 0;
    int32_t intensidad = 0;
    int32_t ranuraModelo = 0;
    int32_t ranuraEfecto = 0;
    std::unique_ptr<GEGanchoSilueta> enlace;
    const GEFormaContorno* bicho = nullptr;
    GEObjetoGrafico* objeto = nullptr;
};
