#pragma once
// A face of the parts around the world's explosions and effects that records what it is asked,
// installed for the life of the object; motors, lamps, detectors, cables and the smoke canister's
// behaviour are small records handed out as opaque pointers.
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Juego/Armas/Explosion.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct MotorEspia {
    int32_t estado = 0;
    int avisos = 0;
    int contactos = 0;
    int contactosDummy = 0;
};

struct FarolaEspia {
    bool caida = false;
    int32_t escenario = 0;
    Vector3D posicion;
    VolumenColision* volumen = nullptr;
    int32_t lectura = 0;  // what reading it answers
    std::vector<std::string> impactos;
};

struct DetectorEspia {
    int32_t lectura = 0;
    int comprobaciones = 0;
};

struct CableEspia {
    int32_t clave = 0;
    int32_t dato = 0;
};

// A behaviour that keeps the events it receives, with a copy of the explosion block and of the
// smoke canister block.
class ComporEspia : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        codigos.push_back(codigo);
        if (codigo == EVENTO_BOTE_HUMO && parametro) bote = *static_cast<ParametrosBoteHumo*>(parametro);
        if (codigo == EVENTO_IMPACTO && parametro) {
            impacto = *static_cast<ImpactoBicho*>(parametro);
            if (impacto.descriptor) descriptor = *impacto.descriptor;
        }
        if (alRecibir) alRecibir(codigo);
    }
    std::vector<int32_t> codigos;
    ParametrosBoteHumo bote;
    ImpactoBicho impacto;  // the last impact event, with a copy of its descriptor
    DescImpacto descriptor;
    std::function<void(int32_t)> alRecibir;
};

class EfectosEspia : public ServiciosEfectosMundo {
public:
    EfectosEspia() { PonServiciosEfectosMundo(this); }
    ~EfectosEspia() override { PonServiciosEfectosMundo(nullptr); }

    static MotorEspia* M(Motor* m) { return reinterpret_cast<MotorEspia*>(m); }
    static CableEspia* C(const CableDinamico* c)
    {
        return reinterpret_cast<CableEspia*>(const_cast<CableDinamico*>(c));
    }

    int32_t GetEstadoMotor(const Motor* m) override { return M(const_cast<Motor*>(m))->estado; }
    void AvisoExplosion(Motor* m, const ParteExplosion&) override { ++M(m)->avisos; }
    void AnadeContacto(Motor* m, const ParteExplosion& p, int32_t marca) override
    {
        ++M(m)->contactos;
        radios.push_back(p.radio);
        marcas.push_back(marca);
    }
    void AnadeContactoDummy(Motor* m, const ParteExplosion&, int32_t marca) override
    {
        ++M(m)->contactosDummy;
        marcas.push_back(marca);
    }

    static FarolaEspia* F(const Farola* f) { return reinterpret_cast<FarolaEspia*>(const_cast<Farola*>(f)); }
    static DetectorEspia* D(const DetectorExplosion* d)
    {
        return reinterpret_cast<DetectorEspia*>(const_cast<DetectorExplosion*>(d));
    }
    // Lamps and detectors are made from the records queued here, in order.
    Farola* CreaFarola() override
    {
        if (farolasPorHacer.empty()) return nullptr;
        FarolaEspia* f = farolasPorHacer.front();
        farolasPorHacer.pop_front();
        return reinterpret_cast<Farola*>(f);
    }
    int32_t LeeFarola(Farola* f, const NodoDatos*) override { return F(f)->lectura; }
    void DestruyeFarola(Farola* f) override { Anota("farola destruida %d", F(f)->lectura); }
    bool IsFarolaCaida(const Farola* f) override { return F(f)->caida; }
    int32_t GetEscenarioFarola(const Farola* f) override { return F(f)->escenario; }
    Vector3D GetPosicionFarola(const Farola* f) override { return F(f)->posicion; }
    VolumenColision* GetVolumenFarola(const Farola* f) override { return F(f)->volumen; }
    void RecibeImpactoFarola(Farola* f, const DescImpacto& d, uint32_t angulo, float cantidad) override
    {
        char linea[96];
        std::snprintf(linea, sizeof linea, "%d %d %d %08x %.1f", d.codigo, d.extra, d.clase, angulo, cantidad);
        F(f)->impactos.push_back(linea);
    }
    DetectorExplosion* CreaDetector() override
    {
        if (detectoresPorHacer.empty()) return nullptr;
        DetectorEspia* d = detectoresPorHacer.front();
        detectoresPorHacer.pop_front();
        return reinterpret_cast<DetectorExplosion*>(d);
    }
    int32_t LeeDetector(DetectorExplosion* d, const NodoDatos*) override { return D(d)->lectura; }
    void DestruyeDetector(DetectorExplosion* d) override { Anota("detector destruido %d", D(d)->lectura); }
    void CompruebaDetector(DetectorExplosion* d, const ParteExplosion&) override { ++D(d)->comprobaciones; }

    void CreaEfectoExplosion(const Vector3D& p, PoligonoMapa*, int32_t tipo) override
    {
        Anota("efecto %d %.1f %.1f %.1f", tipo, p.x, p.y, p.z);
        if (alCrearEfecto) alCrearEfecto();
    }
    void ReproduceSonidoNombrado(const char* codigo, const Vector3D&, int32_t escenario, const char* nombre,
                                 float volumen) override
    {
        Anota("sonido %s %d %s %.2f", codigo, escenario, nombre, volumen);
    }
    void EmiteRuido(const char* codigo, const Vector3D&, PoligonoMapa*, Bicho* fuente) override
    {
        Anota("ruido %s %s", codigo, fuente ? "fuente" : "nadie");
    }

    Compor* CreaComporBoteHumo() override
    {
        if (!hayComporBote) return nullptr;
        comporBote = new ComporEspia;
        return comporBote;
    }
    int32_t InicializaComporBoteHumo(Compor*) override { return inicioBote; }
    void DestruyeCompor(Compor* c) override
    {
        Anota("compor destruido");
        delete c;
        if (c == comporBote) comporBote = nullptr;
    }

    CableDinamico* CreaCableDinamico(int32_t clave) override
    {
        if (!hayCables) return nullptr;
        cables.push_back({clave, 0});
        return reinterpret_cast<CableDinamico*>(&cables.back());
    }
    int32_t GetClaveCable(const CableDinamico* c) override { return C(c)->clave; }
    void DestruyeCableDinamico(CableDinamico* c) override { destruidos.push_back(C(c)->clave); }
    int32_t GrabaCargaCableDinamico(int32_t direccion, CableDinamico* c, FlujoGrabaCarga* flujo) override
    {
        return GrabaCargaValor(direccion, &C(c)->clave, flujo) || GrabaCargaValor(direccion, &C(c)->dato, flujo);
    }

    __attribute__((format(printf, 2, 3))) void Anota(const char* formato, ...)
    {
        char linea[128];
        va_list a;
        va_start(a, formato);
        std::vsnprintf(linea, sizeof linea, formato, a);
        va_end(a);
        registro.push_back(linea);
    }

    std::deque<FarolaEspia*> farolasPorHacer;
    std::function<void()> alCrearEfecto;  // run after each blast's graphics are asked for
    std::deque<DetectorEspia*> detectoresPorHacer;
    std::vector<std::string> registro;
    std::vector<float> radios;
    std::vector<int32_t> marcas;
    bool hayComporBote = false;
    int32_t inicioBote = 0;
    ComporEspia* comporBote = nullptr;
    bool hayCables = true;
    std::deque<CableEspia> cables;
    std::vector<int32_t> destruidos;
};
