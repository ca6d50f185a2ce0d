// The readers and the work of the twelve rule operations (Script/Operaciones.h). They change the
// tables of the mission logic that owns the rules (`GetIntendenciaReglas`), the world's
// characters and event scripts, the current screen and the viewers, and play sounds. A name or
// index that is not found makes the operation do nothing when it runs.
#include <cstdio>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MisionIntendencia.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Intendencia/ReglasMision.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/Operaciones.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/Configuracion.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"
#include "sound/GestorMusica.h"

namespace {

constexpr int32_t TAM_NOMBRE = 32;
constexpr int32_t TAM_TEXTO = 256;
// "VOLUMEN" is read to 30 characters.
constexpr int32_t TAM_VOLUMEN = 31;
constexpr int32_t SIN_FLAG_NUMERADO = -1;
// The state bit of a character taken out of the world in favour of another.
constexpr uint32_t ENTIDAD_SUSTITUIDO = 0x4000000;

// An operation without a parameter node reads its keys from an empty one: every key takes its
// default and a required key is missing.
class NodoVacio : public NodoDatos {
public:
    void Vuelca(int32_t, bool) const override {}
};

const NodoDatos& NodoOVacio(const NodoDatos* nodo)
{
    static NodoVacio vacio;
    return nodo ? *nodo : vacio;
}

// The key's text copied into an owned text (at most 255 characters); null when the key is
// missing.
std::unique_ptr<char[]> CopiaTexto(const NodoDatos& nodo, const char* clave)
{
    if (!nodo.GetHijo(clave)) return nullptr;
    char texto[TAM_TEXTO] = {};
    nodo.GetCadena(clave, texto, sizeof texto, "");
    const size_t largo = std::strlen(texto);
    auto copia = std::make_unique<char[]>(largo + 1);
    std::memcpy(copia.get(), texto, largo + 1);
    return copia;
}

}  // namespace

// ---- Mission-logic tables ---------------------------------------------------------------------

int32_t OperCambiaFlagIntendencia::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    flagLocal = nodo.GetInt("FLN", SIN_FLAG_NUMERADO);
    indiceFlag = -1;
    if (flagLocal == SIN_FLAG_NUMERADO) {
        char texto[TAM_NOMBRE] = {};
        nodo.GetCadena("NOMBREFLAG", texto, sizeof texto, "");
        const Intendencia* i = GetIntendenciaReglas();
        indiceFlag = i && i->GetFlags() ? i->GetFlags()->GetIndiceFlag(texto) : -1;
    }
    valor = nodo.GetHijo("SETALVALOR") && nodo.GetInt("SETALVALOR", 1) == 0 ? 0 : 1;
    return Oper::Lee(n);
}

void OperCambiaFlagIntendencia::Ejecuta()
{
    if (flagLocal != SIN_FLAG_NUMERADO) {
        s_flagsNumerados |= 1u << (uint32_t(flagLocal) % 32u);
        return;
    }
    const Intendencia* i = GetIntendenciaReglas();
    if (i && i->GetFlags() && indiceFlag >= 0) i->GetFlags()->SetValor(indiceFlag, valor);
}

int32_t OperLanzaEvento::Lee(const NodoDatos* n)
{
    char texto[5] = {};
    NodoOVacio(n).GetCadena("EVENTO", texto, sizeof texto, "");
    evento = EmpaquetaCodigo(texto);
    return Oper::Lee(n);
}

void OperLanzaEvento::Ejecuta()
{
    if (Intendencia* i = GetIntendenciaReglas()) i->LanzaEvento(evento);
}

int32_t OperActivaAlarma::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    activar = nodo.GetBool("ACTIVAR", true) ? 1 : 0;
    tiempo = nodo.GetInt("TIEMPO", 0);
    alarma = -1;
    if (!nodo.GetHijo("ALARMA")) return 1;
    char texto[TAM_TEXTO] = {};
    nodo.GetCadena("ALARMA", texto, sizeof texto, "");
    const Intendencia* i = GetIntendenciaReglas();
    alarma = i && i->GetAlarmas() ? i->GetAlarmas()->GetIndiceAlarma(texto) : -1;
    return Oper::Lee(n);
}

void OperActivaAlarma::Ejecuta()
{
    const Intendencia* i = GetIntendenciaReglas();
    Alarma* a = i && i->GetAlarmas() ? i->GetAlarmas()->GetAlarma(alarma) : nullptr;
    if (!a) return;
    if (!activar) {
        a->IniciaApagado();
        return;
    }
    // A time of 0 or less sounds until a rule starts the fade-out: a countdown from 0 would end
    // the alarm on its first tick.
    a->restante = tiempo;
    a->conTiempo = tiempo > 0 ? 1 : 0;
    a->Enciende();
}

int32_t OperInfoJug::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo.GetCadena("INFOJUG", texto, sizeof texto, "");
    const Intendencia* i = GetIntendenciaReglas();
    infoJug = i && i->GetInfo() ? i->GetInfo()->GetIndiceInfo(texto) : -1;
    nodo.GetCadena("ACCION", texto, sizeof texto, "");
    accion = InfoJugador::GetTipoAccion(texto);
    return Oper::Lee(n);
}

void OperInfoJug::Ejecuta()
{
    const Intendencia* i = GetIntendenciaReglas();
    if (i && i->GetInfo()) i->GetInfo()->AplicaAccion(accion, infoJug);
}

// ---- The world's event scripts, the screen and sounds -------------------------------------------

int32_t OperScriptDestrucciones::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    if (!nodo.GetHijo("FLI")) return 1;
    char texto[TAM_TEXTO] = {};
    nodo.GetCadena("FLI", texto, sizeof texto, "----");
    identificador = EmpaquetaCodigo(texto);
    return Oper::Lee(n);
}

void OperScriptDestrucciones::Ejecuta() { LanzaScriptsEventosMundo(identificador); }

int32_t OperNotificaBriefing::Lee(const NodoDatos* n)
{
    mensaje = CopiaTexto(NodoOVacio(n), "MSG");
    if (!mensaje) return 1;
    return Oper::Lee(n);
}

void OperNotificaBriefing::Ejecuta()
{
    if (mensaje) GetEntornoScript().NotificaAplicacion(mensaje.get());
}

int32_t OperLanzaSonido::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    char texto[TAM_TEXTO] = {};
    nodo.GetCadena("FICHERO", texto, sizeof texto, "");
    fichero[0] = '\0';
    if (texto[0] == '\0') return 1;
    // The file is played from the data folders: a name that would leave them, or one longer
    // than the field, is refused rather than cut into another name.
    if (std::strlen(texto) >= sizeof fichero || !IsNombreDatosSeguro(texto)) {
        char linea[TAM_TEXTO + 96];
        std::snprintf(linea, sizeof linea,
                      "Rules: the sound file \"%s\" of OperLanzaSonido is refused (too long, or "
                      "outside the data folders)\n",
                      texto);
        plataforma::SalidaDepuracion(linea);
        return 1;
    }
    std::memcpy(fichero, texto, std::strlen(texto) + 1);
    char categoria[TAM_VOLUMEN] = {};
    nodo.GetCadena("VOLUMEN", categoria, sizeof categoria, "");
    volumen = g_Configuracion ? g_Configuracion->GetVolumen(categoria) : 0.0f;
    return Oper::Lee(n);
}

void OperLanzaSonido::Ejecuta()
{
    if (fichero[0] != '\0') ReproduceSonidoMusica(fichero, volumen);
}

// ---- Characters ---------------------------------------------------------------------------------

int32_t OperMataBicho::Lee(const NodoDatos* n)
{
    NodoOVacio(n).GetCadena("BICHO", nombreObjetivo, sizeof nombreObjetivo, "");
    objetivo.Enlaza(nullptr);
    return Oper::Lee(n);
}

void OperMataBicho::Ejecuta()
{
    if (!objetivo.Get()) objetivo.Enlaza(BuscaBichoScript(nombreObjetivo));
    Bicho* b = objetivo.Get();
    if (!b) return;
    // A hit with no attacker and no impact description.
    ImpactoBicho impacto;
    b->RecibeEvento(EVENTO_IMPACTO, &impacto);
}

int32_t OperInsEnInventario::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    nombreObjeto = CopiaTexto(nodo, "BICHO");
    nombreContenedor = CopiaTexto(nodo, "BICHO_CONTENEDOR");
    return Oper::Lee(n);
}

void OperInsEnInventario::Ejecuta()
{
    Bicho* c = contenedor.Get();
    Bicho* o = objeto.Get();
    if (!c || !o) return;
    if (c->CabeObjeto(o)) {
        c->CogeObjeto(o, 0, -1, -1);
        return;
    }
    // No room: the object drops at the container's feet.
    o->Desplaza(c->GetPosicion(), c->GetAngulo(), c->GetEscenario(), c->GetPoligono(), 1);
}

int32_t OperSustituyeBicho::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    nodo.GetCadena("DESAPARECE", desaparece, sizeof desaparece, "");
    nodo.GetCadena("APARECE", aparece, sizeof aparece, "");
    if (desaparece[0] == '\0' || aparece[0] == '\0') return 1;
    return Oper::Lee(n);
}

void OperSustituyeBicho::Ejecuta()
{
    Bicho* d = BuscaBichoScript(desaparece);
    Bicho* a = BuscaBichoScript(aparece);
    if (!d || !a || d == a) return;
    AnadeBichoListasMundoEnCurso(a, LISTAS_TODAS);
    a->SetEstado(PALABRA_ENTIDAD, 0);
    a->SetVisible(1);
    const Vector3D posA = a->GetPosicion();
    const uint32_t anguloA = a->GetAngulo();
    PoligonoMapa* sueloA = a->GetPoligono();
    // Each takes the other's place, marked placed with no placement pending.
    a->SetPosicion(d->GetPosicion(), d->GetPoligono(), d->GetAngulo());
    a->SetColocacionPendiente(0);
    d->SetPosicion(posA, sueloA, anguloA);
    d->SetColocacionPendiente(0);
    d->SetVisible(0);
    QuitaBichoListasMundo(d, LISTAS_TODAS);
    d->PonEstado(PALABRA_ENTIDAD, ENTIDAD_SUSTITUIDO);
    if (MisionIntendencia* mision = GetMisionIntendencia()) mision->DetieneVisoresSobre(d);
}

int32_t OperHazNoPintablesBichosEnZona::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    nodo.GetCadena("ESC", escenario, sizeof escenario, "");
    nodo.GetCadena("ZONA", zona, sizeof zona, "");
    if (escenario[0] == '\0' || zona[0] == '\0') return 1;
    return Oper::Lee(n);
}

void OperHazNoPintablesBichosEnZona::Ejecuta()
{
    const int32_t indice = GetNumEscenarioMundo(escenario);
    if (indice >= 0) OcultaBichosEnZonaMundo(indice, zona);
}

int32_t OperTeletransporta::Lee(const NodoDatos* n)
{
    const NodoDatos& nodo = NodoOVacio(n);
    nodo.GetCadena("BICHO", nombreObjetivo, sizeof nombreObjetivo, "");
    const NodoDatos* pos = nodo.GetHijo("POS");
    const int32_t elementos = pos ? pos->GetNumHijos() : 0;
    if (nombreObjetivo[0] == '\0' || (elementos != 3 && elementos != 4)) return 1;
    float v[3] = {};
    for (int32_t k = 0; k < 3; ++k)
        if (const NodoDatos* h = pos->GetHijoIndice(k)) v[k] = h->ValorFloat();
    x = v[0];
    y = v[1];
    z = v[2];
    escenario[0] = '\0';
    tieneEscenario = elementos == 4 ? 1 : 0;
    if (tieneEscenario)
        if (const NodoDatos* h = pos->GetHijoIndice(3)) h->ValorCadena(escenario, sizeof escenario);
    const NodoDatos* grados = nodo.GetHijo("ANGULO");
    tieneAngulo = grados ? 1 : 0;
    angulo = grados ? grados->ComoAngulo() : 0;
    hacerInvisible = nodo.GetBool("HACER_INVISIBLE", false) ? 1 : 0;
    return Oper::Lee(n);
}

void OperTeletransporta::Ejecuta()
{
    Bicho* b = BuscaBichoScript(nombreObjetivo);
    if (!b) return;
    const uint32_t a = tieneAngulo ? angulo : b->GetAngulo();
    const int32_t esc = tieneEscenario ? GetNumEscenarioMundo(escenario) : b->GetEscenario();
    // A scenario named that the world does not have moves nobody.
    const GeometriaEscenario* geometria = GetGeometriaEscenarioMundoEnCurso(esc);
    if (!geometria) return;
    PoligonoMapa* suelo = geometria->GetPoligonoBajoPunto(x, y, z);
    b->Desplaza(Vector3D{x, y, z}, a, esc, suelo, 1);
    b->SetVisible(hacerInvisible ? 0 : 1);
}
