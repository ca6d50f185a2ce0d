// Fixtures of the graphic object tests: a camera whose numbers are easy to follow, a part that
// records what it is asked, and objects with point or outline references built in code.
#pragma once

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <memory>
#include <string>
#include <vector>

namespace prueba {

// Screen x = world x, screen y = -y / 2 - z: farther objects (larger y) stand higher on the
// screen, heights rise straight up. View space equals the world's ground (no rotation).
inline GETransformacion CamaraSimple(float origenX = 0.0f, float origenY = 0.0f)
{
    GETransformacion t;
    t.m0 = 1.0f;
    t.m1 = 0.0f;
    t.m5 = -0.5f;
    t.m6 = 0.0f;
    t.m7 = -0.5f;
    t.m8 = -1.0f;
    t.origen[0] = origenX;
    t.origen[1] = origenY;
    return t;
}

// A part that writes every call into a shared log ("C0" CalculaVista of view 0 and so on) and
// answers with the rectangles and results it is given.
class ParteRegistro : public GEParteGrafica {
public:
    static inline int32_t vivas = 0;

    ParteRegistro(std::vector<std::string>* registro, std::string nombre, int32_t tipo = 0)
        : registro(registro), nombre(std::move(nombre)), tipo(tipo)
    {
        Reinicia();
        ++vivas;
    }
    ~ParteRegistro() override { --vivas; }

    void CalculaVista(int32_t vista, const ContextoVista&, const float*, int32_t, const EscalaVista& e,
                      int32_t) override
    {
        Anota("C" + std::to_string(vista) + (e.refresco ? "r" : ""));
        ultimaIluminacion = iluminacion;
        rectVista[vista] = rectDado;
    }
    bool Prepara(GELienzo&, int32_t vista, const ContextoVista&, const OrigenVista&, uint32_t modo, bool) override
    {
        Anota("P" + std::to_string(vista));
        modoPrepara = modo;
        rectDibujo[vista] = rectDado;
        return respuestaPrepara;
    }
    void Pinta(GELienzo&, int32_t vista, const ContextoVista&, const OrigenVista&, GEMascaraOclusion* m) override
    {
        Anota("D" + std::to_string(vista));
        mascaraRecibida = m;
    }
    void SetModo(uint32_t modo) override { modoSetModo = modo; }
    int32_t GetTipo() const override { return tipo; }
    bool SetCachePorVista() override
    {
        Anota("V");
        return respuestaCache;
    }
    bool SetCacheCompartida(int32_t, int32_t) override
    {
        Anota("S");
        return respuestaCache;
    }
    void Invalida() override { Anota("I"); }
    void CreaImagenesVista() override { Anota("A"); }
    void LiberaImagenesVista() override { Anota("B"); }

    void Anota(const std::string& s)
    {
        if (registro) registro->push_back(nombre + ":" + s);
    }

    std::vector<std::string>* registro;
    std::string nombre;
    int32_t tipo;
    GERect rectDado{0, 0, 10, 10};
    bool respuestaPrepara = false;
    bool respuestaCache = true;
    int32_t ultimaIluminacion = -1;
    uint32_t modoPrepara = 0, modoSetModo = 0;
    GEMascaraOclusion* mascaraRecibida = nullptr;
};

// An initialised object with a cylinder reference standing at (x, y, z).
inline std::unique_ptr<GEObjetoGrafico> ObjetoPunto(float x, float y, float z, float radio, float altura)
{
    auto o = std::make_unique<GEObjetoGrafico>();
    o->Inicializa();
    o->posicionReferencia[0] = o->posicionDibujo[0] = x;
    o->posicionReferencia[1] = o->posicionDibujo[1] = y;
    o->posicionReferencia[2] = o->posicionDibujo[2] = z;
    o->GetReferencia().SetPunto(radio, altura);
    return o;
}

// An initialised object with an outline reference: an axis-aligned box footprint of half sizes
// (mx, my) around (x, y, z) under the horizontal plane at `altura` (a sloped plane when given).
inline std::unique_ptr<GEObjetoGrafico> ObjetoCaja(float x, float y, float z, float mx, float my, float altura,
                                                   const float* plano = nullptr)
{
    auto o = std::make_unique<GEObjetoGrafico>();
    o->Inicializa();
    o->posicionReferencia[0] = o->posicionDibujo[0] = x;
    o->posicionReferencia[1] = o->posicionDibujo[1] = y;
    o->posicionReferencia[2] = o->posicionDibujo[2] = z;
    GEReferenciaOrden& r = o->GetReferencia();
    const float horizontal[4] = {0.0f, 0.0f, 1.0f, -altura};
    r.SetPlano(4, plano ? plano : horizontal);
    Punto2D* v = r.GetVertices();
    v[0] = {-mx, -my};
    v[1] = {mx, -my};
    v[2] = {mx, my};
    v[3] = {-mx, my};
    return o;
}

}  // namespace prueba
