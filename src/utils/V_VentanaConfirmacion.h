// The modal question box of the menus. A menu keeps it as a permanent child (identifier 9999, so
// it is drawn after and hit before every ordinary sibling); whenever the menu has a pending
// question the box opens over the whole screen, takes the mouse capture and the keyboard focus,
// and turns the player's choice into an answer code: 1 No (also Esc, a right click, device keys 6
// and 7), 2 Yes, 3 OK (also Enter, device key 1), or the released key's code for a question of
// kind 0. The answer is stored in the asking window and the command that asked is replayed, so
// that the asker's handler runs again and finds the answer.
#pragma once

#include <memory>

#include "utils/V_Ventana.h"

class GEImagen;
class GELibreriaGrafica;
class FuenteVentana;

class V_VentanaConfirmacion : public V_Ventana {
public:
    static constexpr int32_t ID = 9999;
    static constexpr int32_t RESPUESTA_NO = 1, RESPUESTA_SI = 2, RESPUESTA_OK = 3;
    static constexpr int32_t TIPO_CUALQUIER_TECLA = 0, TIPO_SI_NO = 1, TIPO_OK = 2;
    static constexpr const char* RUTA_LIBRERIA = "DATA\\MENUS\\CONFIRMACION.GRL";

    V_VentanaConfirmacion();
    ~V_VentanaConfirmacion() override;

    int32_t Crea(const char* nombre, const GERect* r);
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;
    void Comando(V_Ventana*, int32_t, int32_t) override {}

    // Loads the library on first use and lays the box out.
    void CargaGraficos();
    // Characters of the text that fit, word by word, in less than `ancho` pixels; a first word
    // that does not fit is given whole.
    static int32_t CortaLinea(const FuenteVentana& fuente, const char* texto, int32_t ancho);

    struct Boton {
        bool pulsado = false;
        bool armado = false;
        GERect rect;
        GEImagen* pulsadoImagen = nullptr;  // "...2"
        GEImagen* normal = nullptr;  // "...1"
    };

    bool IsAbierta() const { return abierta; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetCajaX() const { return cajaX; }
    int32_t GetCajaY() const { return cajaY; }
    const Boton& GetSi() const { return si; }
    const Boton& GetNo() const { return no; }
    const Boton& GetOk() const { return ok; }
    bool IsLibreriaCargada() const { return libreria != nullptr; }

private:
    void PintaContenido(GELienzo& lienzo);
    void PintaTextoAjustado(GELienzo& lienzo, const char* texto, int32_t ancho);
    void Responde(int32_t respuesta);
    // The buttons the current kind shows.
    int32_t BotonesDelTipo(Boton* botones[2]);

    int32_t cajaX = 0, cajaY = 0;
    bool abierta = false;
    int32_t tipo = 0;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* fondo = nullptr;
    Boton si, no, ok;
};
