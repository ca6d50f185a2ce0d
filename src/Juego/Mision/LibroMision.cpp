#include "Juego/Mision/LibroMision.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/ListasMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CLista.h"
#include "data/GestorFicherosDatos.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"

namespace {

constexpr int32_t kFlagUniformes = 0x400;

// The exterior's camera view of an index; null when the world has none.
const GEVistaFondo* VistaExterior(int32_t indice)
{
    Escenario* exterior = g_Mundo ? g_Mundo->GetEscenario("EXTERIOR") : nullptr;
    GEEscenario3D* grafico = exterior && exterior->vista ? exterior->vista->GetGrafico() : nullptr;
    if (!grafico || indice < 0 || uint32_t(indice) >= grafico->numVistas) return nullptr;
    return grafico->GetVista(indice);
}

}  // namespace

int32_t Mision::EntornoLibroMision::BuscaComando(const char* nombre) { return mision.App().BuscaComando(nombre); }

void Mision::EntornoLibroMision::GetTextoComando(int32_t comando, char* texto, int32_t longitud)
{
    mision.App().GetTextoComando(comando, texto, longitud, true);
}

const NodoDatos* Mision::EntornoLibroMision::AbreMision()
{
    CierraMision();
    char carpeta[TAM_TEXTO_MISION];
    fichero = mision.LeeFicheroMision(carpeta);
    return fichero ? fichero->GetRaiz() : nullptr;
}

void Mision::EntornoLibroMision::CierraMision()
{
    if (fichero && g_GestorFicherosDatos) g_GestorFicherosDatos->LiberaFichero(fichero);
    fichero = nullptr;
}

const char* Mision::EntornoLibroMision::GetNombreSesion()
{
    return g_SesionJugador ? g_SesionJugador->GetFicheroMision() : nullptr;
}

bool Mision::EntornoLibroMision::IsOpcion(const char* nombre)
{
    return InstalacionJuego::Instancia().HayOpcionLinea(nombre);
}

const char* Mision::EntornoLibroMision::GetTextoMision(const char* clave)
{
    return mision.TextosMision ? mision.TextosMision->GetTextoNombre(clave) : nullptr;
}

GestorVisores* Mision::EntornoLibroMision::GetVisores() { return mision.GetVisores(); }

bool Mision::EntornoLibroMision::HayVistasExterior() { return VistaExterior(0) != nullptr; }

// The quadrant of the view's turn, rounded to the nearest quarter.
int32_t Mision::EntornoLibroMision::GetCuadranteVistaExterior(int32_t indice)
{
    const GEVistaFondo* vista = VistaExterior(indice);
    if (vista == nullptr) return -1;
    return int32_t(((uint32_t(vista->rotacion) + 0x20000000u) >> 30) & 3u);
}

bool Mision::EntornoLibroMision::ProyectaVistaExterior(int32_t indice, const float punto[3], float& px, float& py)
{
    const GEVistaFondo* vista = VistaExterior(indice);
    if (vista == nullptr) return false;
    GETransformacion t;
    t.InicializaPunto(vista->rotacion, vista->inclinacion, vista->origen);
    float salida[2] = {0.0f, 0.0f};
    t.Proyecta(salida, punto);
    px = salida[0];
    py = salida[1];
    return true;
}

int32_t Mision::EntornoLibroMision::CuentaUniformes()
{
    if (!g_Mundo) return 0;
    int32_t n = 0;
    CIteradorLista<Ente*> it;
    for (it.Inicia(&g_Mundo->Listas().GetEntes(), true); !it.IsFinal(); it.Avanza())
        if (Ente* e = it.Actual(); e && (e->flags & kFlagUniformes)) ++n;
    it.Termina();
    return n;
}

void Mision::CreaLibro()
{
    libro.reset();
    entornoLibro.reset(new (std::nothrow) EntornoLibroMision(*this));
    if (!entornoLibro) return;
    libro.reset(new (std::nothrow) VentanasJuego(entornoLibro.get()));
    // The mission's code is its file's name ("DEMO" reads "DEMO_Objetivos.txt").
    if (!libro || libro->Inicializa(Nombre) != 0) {
        std::fprintf(stderr, "Mission: the information book cannot be made; the mission runs without it\n");
        libro.reset();
        return;
    }
    libro->LeeTextosMision(Carpeta, Nombre);
    g_VentanasJuego = libro.get();
}
