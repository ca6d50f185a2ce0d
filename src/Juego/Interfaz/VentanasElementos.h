// The windows through which the terminal elements draw and take the mouse. Every element but the
// key triggers and the face row has one, made by its reader from the element's block (or the
// LAYOUT template it names); it is shown by becoming a child of the mission's root window.
//
// Placement keys, shared by every kind (`LeePosicion`): PESO (the window id is PESO + 200, a higher
// id draws over a lower one), PINTARCENTRADO, AREARECTANGULAR, DOBLECLICKCOMOCLICK, the size from
// SIZE, or SIZE of the TAMELEM entry named by TAM, or the kind's default; MINICARA; the position
// from COORDS, or COORDS of the POSELEM entry named by POS, whose items are integers or "SIZEX",
// "-SIZEX", "SIZEY", "-SIZEY". A negative coordinate anchors the window to the right or bottom
// edge: it stays negative until `AplicaAnclaje` adds the screen size.
//
// Mouse: a left or right press marks the window pressed and takes the mouse capture; the release
// of that button over the window is the element's primary or secondary action, anywhere else
// nothing; a double click acts only with DOBLECLICKCOMOCLICK. A switched-off button ignores the
// mouse altogether.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Interfaz/ControlTerminal.h"
#include "utils/V_Ventana.h"

class GEPaleta;

// The picture state of a button window, copied whole from a member button to the window of the
// pop-up group that shows it as its choice.
struct EstadoBoton {
    std::vector<std::array<GEImagen*, 4>> imagenes;  // normal, iluminado, presionado, desactivado
    int32_t estado = 0;
    int32_t numero = -1;
    bool rojo = false;
    bool apagado = false;
    bool activo = false;
    int32_t comando = ControlTerminal::SIN_COMANDO;
    int32_t idDescriptor = 0;
};

class V_GraficoControl : public V_Ventana {
public:
    static constexpr int32_t PINTAR_CENTRADO = 0x1, AREA_RECTANGULAR = 0x2, ANCLA_DERECHA = 0x4, ANCLA_ABAJO = 0x8,
                             PULSADO = 0x10, RATON_ENCIMA = 0x20, DOBLE_CLICK_COMO_CLICK = 0x40, ACTIVO = 0x20000;
    static constexpr int32_t ID_BASE = 200;

    V_GraficoControl() = default;
    // A window deleted by its window tree unhooks itself from its element.
    ~V_GraficoControl() override;

    // The placement keys of the block: 0, or 1 (the window is left uncreated).
    int32_t LeePosicion(ControlTerminal& elemento, const NodoDatos& bloque);
    // Creates the window with id PESO + 200, the flags (anchors from the signs of x and y) and the rectangle.
    int32_t Crea(ControlTerminal& elemento, int32_t peso, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                 bool centrado, bool rectangular, bool dobleClick);
    void AplicaAnclaje(int32_t ancho, int32_t alto);
    void QuitaAnclaje(int32_t ancho, int32_t alto);
    bool IsTerminalVisible() const;

    void EntraRaton() override;
    void SaleRaton() override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override { flags &= ~PULSADO; }
    bool ContienePunto(int32_t px, int32_t py) override;
    const char* GetTextoAyuda(int32_t, int32_t) override;
    int32_t GetCursor() override { return cursor; }

    // The help topic of the element into the buffer (empty in the base).
    virtual void GetTemaAyuda(char* texto, size_t tamano);
    virtual bool GetEstado(EstadoBoton& estado) const
    {
        (void)estado;
        return false;
    }
    virtual void SetEstado(const EstadoBoton& estado) { (void)estado; }
    // Pixel hit test, in window coordinates.
    virtual bool ContienePuntoImagen(int32_t x, int32_t y)
    {
        (void)x, (void)y;
        return false;
    }
    virtual int32_t GetAnchoDefecto() { return 0; }
    virtual int32_t GetAltoDefecto() { return 0; }

    ControlTerminal* GetElemento() const { return elemento; }
    int32_t GetFlags() const { return flags; }
    bool IsFlag(int32_t flag) const { return (flags & flag) != 0; }
    void SetFlag(int32_t flag, bool valor) { flags = valor ? flags | flag : flags & ~flag; }
    bool IsIgnoraRaton() const { return ignoraRaton; }
    void SetIgnoraRaton(bool valor) { ignoraRaton = valor; }

protected:
    // The picture's top-left in the canvas: the window's corner, or centred in it.
    void PuntoImagen(const GEImagen* imagen, const int32_t origen[2], int32_t& x, int32_t& y) const;
    void PintaImagen(GELienzo& lienzo, const int32_t origen[2], const GEImagen* imagen, int32_t nivel,
                     GEPaleta* paleta) const;
    // Whether the picture, drawn as PintaImagen draws it, has a pixel at the window point.
    bool ImagenContiene(const GEImagen* imagen, int32_t x, int32_t y) const;
    // A bar of the picture at a percentage: only its lowest rows show.
    void PintaBarra(GELienzo& lienzo, const int32_t origen[2], const GEImagen* imagen, int32_t porcentaje,
                    const int32_t offset[2]) const;
    // The picture of a library named by the block (added first when named); null when missing.
    GEImagen* LeeImagen(const NodoDatos& bloque, const char* clave, const char* libreria);

    ControlTerminal* elemento = nullptr;
    int32_t cursor = 0;
    int32_t flags = 0;
    bool ignoraRaton = false;
};

// "BOTON" and "MULTI": a button with its state pictures, frame, number and key letter.
class V_GraficoBoton : public V_GraficoControl {
public:
    // The picture set (may be null: no states), TLE and the placement keys; `enMulti` marks the
    // window of a pop-up group.
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque, const InfoBoton* conjunto, bool enMulti);
    // The descriptor of a button: state (kept when outside the set), number, red, active, switched off.
    void TomaDescriptor(const DescriptorElemento& descriptor, int32_t grupo, int32_t comandoElemento);

    void Pinta(GELienzo& lienzo) override;
    void GetTemaAyuda(char* texto, size_t tamano) override;
    bool GetEstado(EstadoBoton& salida) const override;
    void SetEstado(const EstadoBoton& entrada) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override;
    int32_t GetAnchoDefecto() override;
    int32_t GetAltoDefecto() override;
    virtual void SetPopupAbierto(bool valor) { popupAbierto = valor; }

    const EstadoBoton& GetEstadoBoton() const { return estado; }
    bool IsPopupAbierto() const { return popupAbierto; }
    bool IsHundido() const { return hundido; }

private:
    GEImagen* ImagenNormal() const;

    EstadoBoton estado;
    bool enMulti = false;
    bool popupAbierto = false;
    bool hundido = false;
    int32_t posLetra[2] = {0, 0};
};

// "STATIC": one picture.
class V_GraficoStatic : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque);
    void Pinta(GELienzo& lienzo) override;
    void GetTemaAyuda(char* texto, size_t tamano) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override { return ImagenContiene(imagen, x, y); }
    int32_t GetAnchoDefecto() override;
    int32_t GetAltoDefecto() override;

private:
    GEImagen* imagen = nullptr;
};

// "BARRA": a bar filled from the bottom to its percentage.
class V_GraficoBarra : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque);
    void SetDatos(int32_t porcentaje, int32_t id);
    void Pinta(GELienzo& lienzo) override;
    void GetTemaAyuda(char* texto, size_t tamano) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override { return ImagenContiene(chapa, x, y); }
    int32_t GetAnchoDefecto() override;
    int32_t GetAltoDefecto() override;
    int32_t GetPorcentaje() const { return porcentaje; }

private:
    GEImagen* chapa = nullptr;
    GEImagen* barra = nullptr;
    int32_t offset[2] = {0, 0};
    int32_t porcentaje = 100;
    int32_t idDescriptor = 0;
};

// "TRIBARRA": the oxygen, effort and resistance bars in three drawing slots, under a glass.
class V_GraficoTriBarra : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque);
    void SetDatos(const DescriptorElemento::TriBarra& datos, int32_t id);
    void Pinta(GELienzo& lienzo) override;
    void GetTemaAyuda(char* texto, size_t tamano) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override { return ImagenContiene(chapa, x, y); }
    int32_t GetAnchoDefecto() override;
    int32_t GetAltoDefecto() override;

private:
    GEImagen* chapa = nullptr;
    GEImagen* barras[3] = {};  // oxygen, effort, resistance
    GEImagen* cristal = nullptr;
    int32_t offset[2] = {0, 0};
    int32_t porcentajes[3] = {100, 100, 100};
    int32_t ordenes[3] = {0, 0, 0};
    bool visibles[3] = {false, false, false};
    bool conCristal = false;
    int32_t idDescriptor = 0;
};

// "CONTADOR": minutes, seconds and tenths in the colour counter font.
class V_GraficoContador : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque);
    void SetDatos(const DescriptorElemento::Contador& datos) { valores = datos; }
    void Pinta(GELienzo& lienzo) override;
    void GetTemaAyuda(char* texto, size_t tamano) override;
    // The text drawn and its x offset from the window's corner.
    static void Formatea(const DescriptorElemento::Contador& datos, char* texto, size_t tamano,
                         int32_t& desplazamiento);

private:
    DescriptorElemento::Contador valores{};
};

// "CARA": the face of one player character, with a mini life bar when faces are 3D.
class V_GraficoCara : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque, const InfoBoton* conjunto);
    void SetDatos(const DescriptorElemento::Cara& datos) { cara = datos; }
    void Pinta(GELienzo& lienzo) override;
    void Actualiza() override;
    void EntraRaton() override;
    void SaleRaton() override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override;

private:
    void AvisaRaton();

    std::unique_ptr<DibujoCara> dibujo;
    DescriptorElemento::Cara cara{};
};

// "CARASELECCIONADA": the selected character's animated face.
class V_GraficoCaraSeleccionada : public V_GraficoControl {
public:
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque);
    void Pinta(GELienzo& lienzo) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override;
    ColaCara* GetCola() const { return cola.get(); }

private:
    std::unique_ptr<ColaCara> cola;
};
