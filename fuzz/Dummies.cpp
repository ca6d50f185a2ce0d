// Fuzz target: a dummy's save block (with the placed world object, the selection zone and the
// collision volume inside it), as a saved game gives it back. The mission's graphics are real and
// made once in a folder of the target's own: a graphic library "OBJETOS.GRL" and the graphic set
// "SOLDADO" over it ("a_ANDA" and "a_CAE", of five frames each), with views for scenarios 0 to 2
// whose drawing layers keep their objects in a list, so that world objects are rebuilt on load. A
// block that loads must save again and load back into the same bytes, and nothing may be left in a
// view once the dummy is gone.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CarpetaDatos.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "GrabaOTrampa.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"

namespace {

namespace fs = std::filesystem;

class Capas : public CapasVista {
public:
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override
    {
        objetos.push_back(std::make_unique<GEObjetoGrafico>());
        objetos.back()->Inicializa();
        objetos.back()->capa = capa;
        return objetos.back().get();
    }
    void BorraObjeto(GEObjetoGrafico* o) override { Saca(o); }
    int32_t CambiaCapa(GEObjetoGrafico* o, int32_t capa) override
    {
        for (const auto& x : objetos)
            if (x.get() == o) {
                o->capa = capa;
                return 0;
            }
        return 1;
    }
    int32_t TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* o) override
    {
        std::unique_ptr<GEObjetoGrafico> x = Saca(o);
        if (x == nullptr) return 1;
        static_cast<Capas&>(destino).objetos.push_back(std::move(x));
        return 0;
    }
    std::unique_ptr<GEObjetoGrafico> Saca(GEObjetoGrafico* o)
    {
        for (auto it = objetos.begin(); it != objetos.end(); ++it)
            if (it->get() == o) {
                std::unique_ptr<GEObjetoGrafico> x = std::move(*it);
                objetos.erase(it);
                return x;
            }
        return nullptr;
    }
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
};

class Graficos : public ServiciosAnimador {
public:
    CapasVista* GetCapas(int32_t i) override { return i >= 0 && i < 3 ? &capas[i] : nullptr; }
    LibreriaSecuencias* BuscaLibreria(const char* nombre) override { return conjunto.GetLibreria(nombre); }
    size_t Vivos() const { return capas[0].objetos.size() + capas[1].objetos.size() + capas[2].objetos.size(); }
    Capas capas[3];
    ListaLibreriasGraficas cache;
    ConjuntoLibreriasSecuencias conjunto{&cache};
};

struct Entorno {
    CarpetaDatos datos{"brdl_fuzz_dummies_"};
    const fs::path& carpeta = datos.carpeta;
    Graficos graficos;

    Entorno()
    {
        InicializaPools();
        InicializaRegistrosClases();
        std::vector<demo::ImagenGRL> imagenes;
        for (int32_t i = 0; i < 10; ++i) {
            demo::ImagenGRL im;
            im.nombre = "F" + std::to_string(i);
            im.ancho = 2;
            im.alto = 2;
            im.indices.assign(4, uint8_t(1 + i));
            imagenes.push_back(im);
        }
        std::vector<uint8_t> grl;
        demo::ConstruyeGRL(imagenes, {{"Paleta", std::vector<uint8_t>(768, 60)}}, grl);
        demo::GuardaBytes(carpeta / "DATA" / "ANIMS" / "GRL" / "OBJETOS.GRL", grl);
        const std::string soldado =
            "[ .LIBRERIA OBJETOS.GRL .VELAVANCE 1 .SECUENCIAS (\r\n"
            "  [ .NOMBRE a_ANDA .FRAMES ( ( F0 ) ( F1 ) ( F2 ) ( F3 ) ( F4 ) ) ]\r\n"
            "  [ .NOMBRE a_CAE .LOOP 0 .FRAMES ( ( F5 ) ( F6 ) ( F7 ) ( F8 ) ( F9 ) ) ] ) ]\r\n";
        demo::GuardaBytes(carpeta / "DATA" / "ANIMS" / "SOLDADO", std::vector<uint8_t>(soldado.begin(), soldado.end()));
        datos.Monta();
        graficos.cache.Inicia();
        graficos.conjunto.Inicia();
        PonServiciosAnimador(&graficos);
    }
    ~Entorno()
    {
        PonServiciosAnimador(nullptr);
        graficos.conjunto.Libera();
        graficos.cache.Libera();
    }
};

Entorno& GetEntorno()
{
    static Entorno entorno;
    return entorno;
}

std::vector<uint8_t> Graba(Dummy& d)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    Entorno& entorno = GetEntorno();
    const size_t antes = entorno.graficos.Vivos();
    {
        Dummy dummy;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (dummy.GrabaCarga(CARGA, &lectura) == 0) {
            char flags[256];
            dummy.DescribeFlags(flags, sizeof(flags));
            if (dummy.objetoMundo != nullptr) dummy.objetoMundo->AvanzaFrame(0.0f);
            dummy.ActualizaGrafico();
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
    if (entorno.graficos.Vivos() != antes) __builtin_trap();
    return 0;
}
