// Stand-ins the toolkit tests share: the application services on a driven mouse and clock, a
// fixed-width font, and a window that records what reaches it.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "utils/FuenteVentana.h"
#include "utils/ServiciosVentanas.h"
#include "utils/V_Ventana.h"

class ServiciosPrueba : public ServiciosVentanas {
public:
    ServiciosPrueba() { g_ServiciosVentanas = this; }
    ~ServiciosPrueba() override { g_ServiciosVentanas = nullptr; }

    bool GetPosicionRaton(int32_t& x, int32_t& y) override
    {
        x = ratonX;
        y = ratonY;
        return ratonValido;
    }
    void CapturaRaton() override
    {
        ++capturasSistema;
        capturado = true;
    }
    void LiberaCapturaRaton() override
    {
        ++liberacionesSistema;
        capturado = false;
    }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    bool IsReproduciendo() override { return reproduciendo; }
    int32_t GetTipoPantalla() override { return tipoPantalla; }
    const FuenteVentana* GetFuenteAyuda() override { return fuente; }
    const FuenteVentana* GetFuentePregunta() override { return fuente; }

    int32_t ratonX = 0, ratonY = 0;
    bool ratonValido = true;
    int32_t capturasSistema = 0, liberacionesSistema = 0;
    bool capturado = false;
    bool cursorVisible = true;
    bool reproduciendo = false;
    int32_t tipoPantalla = 1;
    const FuenteVentana* fuente = nullptr;
};

// Every glyph 8 pixels wide (spacing included) and 10 high; '~' has no glyph.
class FuenteFija : public FuenteVentana {
public:
    static constexpr int32_t ANCHO = 8, ALTO = 10;
    int32_t GetAnchoTexto(const char* texto) const override
    {
        int32_t ancho = 0;
        for (const char* p = texto; *p; ++p) ancho += GetAnchoCaracter(static_cast<unsigned char>(*p));
        return ancho;
    }
    int32_t GetAltoTexto(const char* texto) const override { return texto && *texto ? ALTO : 0; }
    GERect GetRectTexto(int32_t x, int32_t y, const char* texto) const override
    {
        return {x, y, GetAnchoTexto(texto), GetAltoTexto(texto)};
    }
    int32_t GetAltoLinea() const override { return 12; }
    int32_t GetDesplazamientoComun() const override { return 0; }
    int32_t GetAnchoCaracter(int32_t c) const override { return c == '~' ? 0 : ANCHO; }
    bool IsDobleByte() const override { return dobleByte; }
    void PintaTexto(GELienzo&, int32_t x, int32_t y, const char* texto, uint16_t color, uint32_t modo) const override
    {
        pintados.push_back({x, y, texto, color, modo});
    }

    struct Pintado {
        int32_t x, y;
        std::string texto;
        uint16_t color;
        uint32_t modo;
    };
    bool dobleByte = false;
    mutable std::vector<Pintado> pintados;
};

// A window that records the notifications and commands it receives.
class VentanaEspia : public V_Ventana {
public:
    explicit VentanaEspia(std::vector<std::string>* diario = nullptr) : diario(diario) {}
    ~VentanaEspia() override
    {
        if (destruidas) ++*destruidas;
    }
    void EntraRaton() override { Anota("entra"); }
    void SaleRaton() override
    {
        Anota("sale");
        V_Ventana::SaleRaton();
    }
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override
    {
        Anota("raton " + std::to_string(evento.tipo));
        V_Ventana::ProcesaRaton(contexto, evento);
    }
    bool ProcesaTecla(int32_t, const EventoInput& evento) override
    {
        Anota("tecla " + std::to_string(evento.param1));
        return respondeTecla;
    }
    void PierdeCaptura() override { Anota("pierde captura"); }
    void PierdeFoco() override { Anota("pierde foco"); }
    void PulsaTecla(int32_t) override { Anota("atajo"); }
    void RatonEncima() override { Anota("encima"); }
    const char* GetTextoAyuda(int32_t, int32_t) override
    {
        ++consultasAyuda;
        return ayuda;
    }
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override
    {
        comandos.push_back({emisor, comando, parametro});
        if (alComando) alComando(emisor, comando, parametro);
    }

    struct ComandoRecibido {
        V_Ventana* emisor;
        int32_t comando, parametro;
    };
    void Anota(const std::string& texto)
    {
        if (diario) diario->push_back((GetNombre() ? GetNombre() : "?") + std::string(": ") + texto);
    }

    std::vector<std::string>* diario;
    int* destruidas = nullptr;
    bool respondeTecla = false;
    const char* ayuda = nullptr;
    int consultasAyuda = 0;
    std::vector<ComandoRecibido> comandos;
    std::function<void(V_Ventana*, int32_t, int32_t)> alComando;
};

inline EventoInput Raton(int32_t tipo, int32_t x, int32_t y)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = x;
    e.param2 = y;
    return e;
}

inline EventoInput Tecla(int32_t tipo, int32_t codigo, int32_t modificadores = 0, int32_t repeticion = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = codigo;
    e.param2 = repeticion;
    e.modificadores = modificadores;
    return e;
}

// A window created with a name and rectangle.
template <class T = VentanaEspia, class... Args>
T* NuevaVentana(int32_t id, const char* nombre, GERect rect, Args&&... args)
{
    T* v = new T(std::forward<Args>(args)...);
    v->Crea(id, nombre, &rect);
    return v;
}
