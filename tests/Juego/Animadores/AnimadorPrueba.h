// The animators' test bench: the demo figure's representations in a library, two scenario views
// with drawing layers (scenarios 0 and 1; scenario 2 has no view), and a world face that records
// the sounds, noises and footsteps the animations fire.
#pragma once

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/Animador.h"
#include "PruebaAnimaciones.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace prueba {

class CapasPrueba : public CapasVista {
public:
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override
    {
        auto o = std::make_unique<GEObjetoGrafico>();
        o->Inicializa();
        o->capa = capa;
        objetos.push_back(std::move(o));
        return objetos.back().get();
    }
    void BorraObjeto(GEObjetoGrafico* objeto) override { Saca(objeto); }
    int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa) override
    {
        if (!Contiene(objeto)) return 1;
        objeto->capa = capa;
        return 0;
    }
    int32_t TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* objeto) override
    {
        std::unique_ptr<GEObjetoGrafico> o = Saca(objeto);
        if (o == nullptr) return 1;
        static_cast<CapasPrueba&>(destino).objetos.push_back(std::move(o));
        return 0;
    }
    bool Contiene(const GEObjetoGrafico* objeto) const
    {
        return std::any_of(objetos.begin(), objetos.end(), [&](const auto& o) { return o.get() == objeto; });
    }
    std::unique_ptr<GEObjetoGrafico> Saca(GEObjetoGrafico* objeto)
    {
        for (auto it = objetos.begin(); it != objetos.end(); ++it)
            if (it->get() == objeto) {
                std::unique_ptr<GEObjetoGrafico> o = std::move(*it);
                objetos.erase(it);
                return o;
            }
        return nullptr;
    }

    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
};

struct Escuchado {
    char tipo;  // 'S' sound, 'R' noise, 'P' footstep
    uint32_t codigo;
    float volumen;
};

class ServiciosPrueba : public ServiciosAnimador {
public:
    CapasVista* GetCapas(int32_t i) override { return i >= 0 && i < 2 ? &capas[i] : nullptr; }
    BibliotecaRepresentaciones* GetBiblioteca() override { return biblioteca; }
    GEDirectorioAnims* GetDirectorioAnims() override { return directorioAnims; }
    int32_t GetTickMision() override { return tick; }
    int32_t tick = 0;
    bool GetParametro(const char* nombre) override { return sinSangre && std::string(nombre) == "NO_QUIERO_SANGRE"; }
    void EmiteRuido(uint32_t codigo, const Vector3D&, PoligonoMapa*, Bicho*, float v) override
    {
        oidos.push_back({'R', codigo, v});
    }
    void TocaSonido(uint32_t codigo, const Vector3D&, int32_t, float v) override { oidos.push_back({'S', codigo, v}); }
    void TocaPaso(bool, const Vector3D&, PoligonoMapa*, float v) override { oidos.push_back({'P', 0, v}); }
    int32_t Cuenta(char tipo) const
    {
        return int32_t(std::count_if(oidos.begin(), oidos.end(), [&](const Escuchado& o) { return o.tipo == tipo; }));
    }

    CapasPrueba capas[2];
    BibliotecaRepresentaciones* biblioteca = nullptr;
    GEDirectorioAnims* directorioAnims = nullptr;
    bool sinSangre = false;
    std::vector<Escuchado> oidos;
};

// A concrete animator that plays its current animation on, one frame per tick.
class AnimadorAvanza : public Animador {
public:
    void ActualizaEstado() override { AvanzaFrames(paso); }
    float paso = 1.0f;
};

class ConAnimador : public ConAnimaciones {
protected:
    void SetUp() override
    {
        ConAnimaciones::SetUp();
        servicios.biblioteca = &biblioteca;
        servicios.directorioAnims = &directorio;
        PonServiciosAnimador(&servicios);
    }
    void TearDown() override
    {
        PonServiciosAnimador(nullptr);
        ConAnimaciones::TearDown();
    }
    // Writes FIGURA.ANI with these definition blocks.
    void Figura(const std::string& bloques, const char* nombre = "FIGURA.ANI")
    {
        EscribeTexto(std::string("DATA\\ANIMS\\") + nombre, Ani(bloques));
    }

    ServiciosPrueba servicios;
};

}  // namespace prueba
