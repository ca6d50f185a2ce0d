#pragma once
// Recording stand-ins for the graphics a placed world object uses: graphic sets built in code,
// graphics that remember what they were given, views for scenarios 0 to 2, and a player.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/ServiciosObjetoMundo.h"
#include "data/GrabaCarga.h"

namespace prueba_graficos {

struct AnimacionFalsa {
    std::string nombre;  // with its two-character prefix
    int32_t frames;
    bool ciclica;
};

class ConjuntoFalso : public ConjuntoGrafico {
public:
    std::vector<AnimacionFalsa> animaciones;
    float paso = 1.0f;
    int32_t flags = 3;
    // Item f of animation a is the address of items[a * 100 + f].
    int32_t items[1000] = {};

    int32_t GetNumAnimaciones() const override { return static_cast<int32_t>(animaciones.size()); }
    const char* GetNombreAnimacion(int32_t a) const override { return animaciones[a].nombre.c_str(); }
    int32_t GetNumFrames(int32_t a) const override { return animaciones[a].frames; }
    bool IsCiclica(int32_t a) const override { return animaciones[a].ciclica; }
    const void* GetSecuencia(int32_t a, int32_t f) const override { return &items[a * 100 + f]; }
    float GetPasoPorDefecto() const override { return paso; }
    uint8_t GetCiclicoPartes() const override { return 1; }
    int32_t GetFlags() const override { return flags; }
    // The frame an item stands for (a * 100 + f), or -1 for none.
    int32_t Frame(const void* item) const
    {
        if (item == nullptr) return -1;
        return static_cast<int32_t>(static_cast<const int32_t*>(item) - items);
    }
};

struct GraficoFalso : GraficoObjetoMundo {
    int32_t escenario = -1, opciones = 0, capa = 0;
    Vector3D posicion;
    int32_t angulo = 0, luz = 0, valorDibujo = 0;
    bool oculto = true, bitDibujo = false;
    float color = 0.0f;
    const void* item = nullptr;
    float radio = -1.0f, altura = -1.0f;
    int32_t numPuntos = 0;
    std::vector<Punto2D> puntos;
    uint32_t marcaDibujado = 0;
    int32_t marcador = 0, refrescos = 0;
    bool rechazaVolumen = false;

    void SetPosicion(const Vector3D& p) override { posicion = p; }
    void SetAngulo(int32_t a) override { angulo = a; }
    void SetOculto(bool o) override { oculto = o; }
    void SetLuz(int32_t l) override { luz = l; }
    void SetValorDibujo(int32_t v) override { valorDibujo = v; }
    void SetColor(float c) override { color = c; }
    void SetBitDibujo(bool b) override { bitDibujo = b; }
    void SetSecuencia(const void* i, uint8_t) override { item = i; }
    bool SetVolumenCilindro(float r, float h) override
    {
        radio = r;
        altura = h;
        return !rechazaVolumen;
    }
    bool SetVolumenPoligono(int32_t n, const Punto2D* p, float h) override
    {
        if (rechazaVolumen) return false;
        numPuntos = n;
        puntos.assign(p, p + n);
        altura = h;
        return true;
    }
    uint32_t GetMarcaDibujado() const override { return marcaDibujado; }
    void PonMarcador(int32_t icono) override { marcador = icono; }
    void RefrescaMarcador(int32_t) override { ++refrescos; }
    void QuitaMarcador() override { marcador = 0; }
};

struct ReproductorFalso : ReproductorObjetoMundo {
    bool activo = true;
    int32_t ultimo = 0, params[3] = {}, refrescos = 0, estado = 0;
    bool IsActivo() override { return activo; }
    int32_t Reproduce(int32_t a, int32_t) override
    {
        ultimo = a;
        return 7;
    }
    void SetParams(int32_t a, int32_t b, int32_t c) override
    {
        params[0] = a;
        params[1] = b;
        params[2] = c;
    }
    void Refresca() override { ++refrescos; }
    int32_t GrabaCarga(int32_t d, FlujoGrabaCarga* f) override { return GrabaCargaValor(d, &estado, f); }
};

class ServiciosFalsos : public ServiciosObjetoMundo {
public:
    std::map<std::string, ConjuntoFalso*> conjuntos;
    std::vector<GraficoFalso*> vivos;
    int32_t borrados = 0, traslados = 0, capaRespuesta = 0;
    uint32_t contador = 0;
    bool rechazaVolumenes = false;

    ServiciosFalsos() { PonServiciosObjetoMundo(this); }
    ~ServiciosFalsos() override
    {
        PonServiciosObjetoMundo(nullptr);
        for (GraficoFalso* g : vivos) delete g;
    }
    const ConjuntoGrafico* BuscaConjunto(const char* nombre) override
    {
        auto it = conjuntos.find(nombre);
        return it != conjuntos.end() ? it->second : nullptr;
    }
    bool IsEscenarioConVista(int32_t e) override { return e >= 0 && e <= 2; }
    GraficoObjetoMundo* CreaGrafico(int32_t e, int32_t o, int32_t c, uint8_t) override
    {
        auto* g = new GraficoFalso;
        g->escenario = e;
        g->opciones = o;
        g->capa = c;
        g->rechazaVolumen = rechazaVolumenes;
        vivos.push_back(g);
        return g;
    }
    void BorraGrafico(int32_t, GraficoObjetoMundo* g) override
    {
        std::erase(vivos, g);
        delete g;
        ++borrados;
    }
    void TrasladaGrafico(GraficoObjetoMundo* g, int32_t, int32_t hasta) override
    {
        static_cast<GraficoFalso*>(g)->escenario = hasta;
        ++traslados;
    }
    int32_t CambiaCapa(int32_t, GraficoObjetoMundo* g, int32_t capa) override
    {
        if (capaRespuesta != 1) static_cast<GraficoFalso*>(g)->capa = capa;
        return capaRespuesta;
    }
    uint32_t GetContadorFrames() override { return contador; }
    int32_t GetIdIconoCabeza(int32_t i) override { return 100 + i; }
    ReproductorObjetoMundo* CreaReproductor(GraficoObjetoMundo*, void*) override { return new ReproductorFalso; }
};

// A set "SOLDADO": "a_ANDA" of 5 frames looping, "a_CAE" of 5 frames not looping, "a_X" of 1.
inline ConjuntoFalso& ConjuntoSoldado()
{
    static ConjuntoFalso c;
    if (c.animaciones.empty()) c.animaciones = {{"a_ANDA", 5, true}, {"a_CAE", 5, false}, {"a_X", 1, false}};
    return c;
}

}  // namespace prueba_graficos
