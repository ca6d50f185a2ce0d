// Fuzz target: a dummy's save block (with the placed world object, the selection zone and the
// collision volume inside it), as a saved game gives it back. A small stand-in for the mission's
// graphics holds one graphic set "SOLDADO" and views for scenarios 0 to 2, so that world objects
// are rebuilt on load. A block that loads must save again and load back into the same bytes, and
// nothing may be left in a view once the dummy is gone.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ServiciosObjetoMundo.h"
#include "Juego/Registros/Registros.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class Conjunto : public ConjuntoGrafico {
public:
    int32_t GetNumAnimaciones() const override { return 2; }
    const char* GetNombreAnimacion(int32_t a) const override { return a == 0 ? "a_ANDA" : "a_CAE"; }
    int32_t GetNumFrames(int32_t) const override { return 5; }
    bool IsCiclica(int32_t a) const override { return a == 0; }
    const void* GetSecuencia(int32_t a, int32_t f) const override { return &items[a * 5 + f]; }
    float GetPasoPorDefecto() const override { return 1.0f; }
    uint8_t GetCiclicoPartes() const override { return 1; }
    int32_t GetFlags() const override { return 3; }
    int32_t items[10] = {};
};

struct Grafico : GraficoObjetoMundo {
    void SetPosicion(const Vector3D&) override {}
    void SetAngulo(int32_t) override {}
    void SetOculto(bool) override {}
    void SetLuz(int32_t) override {}
    void SetValorDibujo(int32_t) override {}
    void SetColor(float) override {}
    void SetBitDibujo(bool) override {}
    void SetSecuencia(const void*, uint8_t) override {}
    bool SetVolumenCilindro(float, float) override { return true; }
    // Every point handed over must be readable.
    bool SetVolumenPoligono(int32_t n, const Punto2D* p, float) override
    {
        for (int32_t i = 0; i < n; ++i) suma += p[i].x + p[i].y;
        return true;
    }
    float suma = 0.0f;
    uint32_t GetMarcaDibujado() const override { return 0; }
    void PonMarcador(int32_t) override {}
    void RefrescaMarcador(int32_t) override {}
    void QuitaMarcador() override {}
};

struct Reproductor : ReproductorObjetoMundo {
    int32_t estado = 0;
    bool IsActivo() override { return false; }
    int32_t Reproduce(int32_t, int32_t) override { return 0; }
    void SetParams(int32_t, int32_t, int32_t) override {}
    void Refresca() override {}
    int32_t GrabaCarga(int32_t d, FlujoGrabaCarga* f) override { return GrabaCargaValor(d, &estado, f); }
};

class Graficos : public ServiciosObjetoMundo {
public:
    Conjunto soldado;
    int32_t vivos = 0;
    const ConjuntoGrafico* BuscaConjunto(const char* nombre) override
    {
        return nombre[0] == 'S' && std::string_view(nombre) == "SOLDADO" ? &soldado : nullptr;
    }
    bool IsEscenarioConVista(int32_t e) override { return e >= 0 && e <= 2; }
    GraficoObjetoMundo* CreaGrafico(int32_t, int32_t, int32_t, uint8_t) override
    {
        ++vivos;
        return new Grafico;
    }
    void BorraGrafico(int32_t, GraficoObjetoMundo* g) override
    {
        --vivos;
        delete g;
    }
    ReproductorObjetoMundo* CreaReproductor(GraficoObjetoMundo*, void*) override { return new Reproductor; }
};

std::vector<uint8_t> Graba(Dummy& d)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static Graficos graficos;
    static const bool preparado = [] {
        InicializaRegistrosClases();
        PonServiciosObjetoMundo(&graficos);
        return true;
    }();
    (void)preparado;
    {
        Dummy dummy;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (dummy.GrabaCarga(CARGA, &lectura) == 0) {
            char flags[256];
            dummy.DescribeFlags(flags, sizeof(flags));
            if (dummy.objetoMundo != nullptr) dummy.objetoMundo->AvanzaFrame(0.0f);
            const std::vector<uint8_t> primera = Graba(dummy);
            Dummy copia;
            FlujoLecturaMemoria relectura;
            relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
            if (copia.GrabaCarga(CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
            if (Graba(copia) != primera) __builtin_trap();
        } else if (dummy.IsInicializado() || dummy.zona != nullptr || dummy.objetoMundo != nullptr) {
            __builtin_trap();
        }
    }
    if (graficos.vivos != 0) __builtin_trap();
    return 0;
}
