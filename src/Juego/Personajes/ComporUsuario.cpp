#include "Juego/Personajes/ComporUsuario.h"

#include <cstring>
#include <new>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/AccionesOrden.h"
#include "Juego/Ordenes/GrabaCargaOrden.h"
#include "Juego/Personajes/EjecutorMiembroUsuario.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Registros/Registros.h"
#include "data/Dificultad.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The behaviour kinds of the carried items the behaviour remembers.
constexpr int32_t TIPO_PUERTA_VIGILADA = 5;
constexpr int32_t TIPO_OBJETO_NUMERADO = 7;
// The entity's behaviour-state number while a player behaviour is bound.
constexpr uint8_t ESTADO_COMPOR_USUARIO = 4;

const uint32_t SONIDO_PRECARGADO = CodigoCuatro("CCAE");

// The suit item's behaviour kind.
constexpr int32_t TIPO_COMPOR_TRAJE = 80;

// The help topics of the interface elements that have one, ended by the end key.
struct TemaAyuda {
    int32_t elemento;
    const char* tema;
};
constexpr int32_t FIN_TEMAS_AYUDA = 2147483647;
constexpr TemaAyuda TEMAS_AYUDA[] = {
    {44, "BOTIQUIN"},
    {45, "CIZALLAS"},
    {49, "PRISMATICOS"},
    {FIN_TEMAS_AYUDA, nullptr},
};

// The text of a key, or null; `maximo` is the longest text accepted: a longer one is refused
// (`largo` true), never cut.
const char* TextoClave(const NodoDatos* nodo, const char* clave, int32_t maximo, bool& largo)
{
    largo = false;
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    if (texto != nullptr && LongitudTextoHasta(texto, static_cast<size_t>(maximo) + 1) > static_cast<size_t>(maximo))
        largo = true;
    return largo ? nullptr : texto;
}

// The four-character identifier of a mission event key; 0 when absent.
uint32_t EventoClave(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    return texto != nullptr ? CodigoCuatroLetras(texto) : 0;
}

// The air supply of an identity row for the current difficulty (hard, normal, easy).
float AireSegunDificultad(const FilaAliado& fila)
{
    switch (GetDificultadDatos()) {
    case 0: return fila.cargaFacil;
    case 2: return fila.cargaDificil;
    default: return fila.cargaNormal;
    }
}

// The animation player's block: its flag, the animation, the pending noise and the frames left.
int32_t GrabaCargaReproductor(int32_t direccion, ReproductorAnimacion& r, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &r.inicializado, flujo) || GrabaCargaValor(direccion, &r.animacion, flujo) ||
                   GrabaCargaValor(direccion, &r.ruidoPendiente, flujo) ||
                   GrabaCargaValor(direccion, &r.parametroRuido, flujo) ||
                   GrabaCargaValor(direccion, &r.framesRestantes, flujo) || GrabaCargaValor(direccion, &r.estado, flujo)
               ? 1
               : 0;
}

// A presence word: 1 when the part is there.
int32_t GrabaCargaPresencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo)
{
    int32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &palabra, flujo)) return 1;
    presente = palabra != 0;
    return 0;
}

}  // namespace

Compor* CreaComporUsuario() { return new (std::nothrow) ComporUsuario; }

ComporUsuario::ComporUsuario() = default;

ComporUsuario::~ComporUsuario()
{
    // The bicho must not keep reading a record that goes away with its behaviour.
    if (dueno != nullptr && dueno->GetParametrosPersonaje() == &parametros) dueno->SetParametrosPersonaje(nullptr);
    LiberaPartes();
    DestruyeBase();
}

uint8_t ComporUsuario::Libera()
{
    if (inicializado) LiberaPartes();
    return Compor::Libera();
}

void ComporUsuario::LiberaPartes()
{
    for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente) {
        AccionUsuario* accion = CLista<AccionUsuario*>::Valor(nodo);
        accion->Aborta();
        delete accion;
    }
    acciones.Vacia();
    accionActual = nullptr;
    accionApostarse = nullptr;
    gestorMovimiento.reset();
    gestorMuerte.reset();
    reproductor.reset();
    ejecutorMiembro.reset();
    manejadorArma.reset();
    registroInicio.reset();
    objetosNumerados.Vacia();
    ordenPendiente = Orden{};
}

// ---- Configuration ---------------------------------------------------------------------------

int32_t ComporUsuario::LeeAcciones(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    if (lista == nullptr) return 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* entrada = lista->GetHijoIndice(i);
        const NodoDatos* nombre = entrada != nullptr ? entrada->GetHijoIndice(0) : nullptr;
        const char* clase = nombre != nullptr ? nombre->ValorTexto() : nullptr;
        if (clase == nullptr ||
            LongitudTextoHasta(clase, MAX_NOMBRE_CLASE_ACCION + 1) > static_cast<size_t>(MAX_NOMBRE_CLASE_ACCION))
            return 1;
        AccionUsuario* accion = RegistroAU::CreaPorNombre(clase);
        if (accion == nullptr) return 1;
        if (accion->Configura(entrada->GetHijoIndice(1)) != 0 || !acciones.Anade(accion)) {
            delete accion;
            return 1;
        }
    }
    return 0;
}

int32_t ComporUsuario::LeeInicio(const NodoDatos* nodo)
{
    bool largoDueno = false;
    bool largoEscondite = false;
    const char* nombreDueno = TextoClave(nodo, "DUENO", TAM_NOMBRE_INICIO - 1, largoDueno);
    const char* nombreEscondite = TextoClave(nodo, "ESCONDITEINICIAL", TAM_NOMBRE_INICIO - 1, largoEscondite);
    if (largoDueno || largoEscondite) return 1;
    registroInicio.reset(new (std::nothrow) RegistroInicio);
    if (!registroInicio) return 1;
    if (nombreDueno != nullptr) std::strcpy(registroInicio->dueno, nombreDueno);
    if (nombreEscondite != nullptr) std::strcpy(registroInicio->esconditeInicial, nombreEscondite);
    return 0;
}

int32_t ComporUsuario::Configura(const NodoDatos* nodo)
{
    Libera();
    Compor::Inicializa(nodo);
    int32_t fallo = LeeAcciones(nodo, "ACCIONES");
    if (!fallo) fallo = LeeAcciones(nodo, "ACCIONES2");
    if (!fallo) {
        eventoAlInteractuar = EventoClave(nodo, "EVENTO_AL_INTERACTUAR");
        eventoManejable = EventoClave(nodo, "EVENTO_PARA_HACERME_MANEJABLE");
        eventoRata = EventoClave(nodo, "EVENTO_ACTIVA_RATA");
        // The health manager configures itself in any case; its non-zero answer only reports a
        // global parameter it did without (`GetErrorMuerte`).
        gestorMuerte.reset(new (std::nothrow) GestorMuerte);
        fallo = !gestorMuerte;
        if (!fallo) gestorMuerte->Inicializa(nodo, GetDificultadDatos() > 0 ? 1 : 0);
    }
    // The movement manager when the data gives it a node (the save marks whether there is one).
    if (const NodoDatos* movimiento = nodo != nullptr ? nodo->GetHijo("GESTOR_MOVIMIENTO") : nullptr;
        !fallo && movimiento != nullptr) {
        gestorMovimiento.reset(new (std::nothrow) GestorMovimiento);
        fallo = !gestorMovimiento || gestorMovimiento->Inicializa(movimiento) != 0;
    }
    if (!fallo) {
        reproductor.reset(new (std::nothrow) ReproductorAnimacion);
        fallo = !reproductor || reproductor->Inicializa() != 0;
    }
    if (!fallo) fallo = PonManejadorArma(GetServiciosPersonajes().CreaManejadorArma(), nodo);
    if (!fallo && nodo != nullptr) {
        empiezaTorturado = nodo->GetBool("EMPIEZA_TORTURADO", false) ? 1 : 0;
        empiezaAtado = nodo->GetBool("EMPIEZA_ATADO", false) ? 1 : 0;
        empiezaNoSeleccionado = nodo->GetBool("EMPIEZA_NO_SELECCIONADO", false) ? 1 : 0;
        empiezaInteractuable = nodo->GetBool("EMPIEZA_INTERACTUABLE", false) ? 1 : 0;
        vestidoAlInicio = nodo->GetBool("VESTIDO_AL_INICIO", false) ? 1 : 0;
    }
    // The jump keys are read even after a failure.
    if (nodo != nullptr) {
        saltaVallas = nodo->GetBool("SALTA_VALLAS", false) ? 1 : 0;
        saltaAcantilados = nodo->GetBool("SALTA_ACANTILADOS", false) ? 1 : 0;
    }
    if (!fallo) {
        ejecutorMiembro.reset(new (std::nothrow) EjecutorMiembroUsuario);
        fallo = !ejecutorMiembro || ejecutorMiembro->Inicializa() != 0;
    }
    if (!fallo) fallo = LeeInicio(nodo);
    if (!fallo && nodo != nullptr && nodo->GetHijo("EVENTO_LANZA_PARACAIDAS_LLEGADA_SUELO") != nullptr)
        eventoManejable = EventoClave(nodo, "EVENTO_LANZA_PARACAIDAS_LLEGADA_SUELO");
    // Without a sound device there is nothing to preload.
    if (!fallo && g_Mundo != nullptr && g_Mundo->Gestores().GetGestorSndFis())
        fallo = PrecargaSonido(SONIDO_PRECARGADO) != 0;
    if (fallo || !inicializado) {
        Libera();
        return 1;
    }
    return 0;
}

// ---- Binding ---------------------------------------------------------------------------------

void ComporUsuario::AnadeObjetoVigilado(Bicho* objeto)
{
    if (objeto == nullptr) return;
    if (objeto->GetTipoCompor() == TIPO_OBJETO_NUMERADO) {
        if (!objetosNumerados.Contiene(objeto)) objetosNumerados.Anade(objeto);
    } else if (objeto->GetTipoCompor() == TIPO_PUERTA_VIGILADA && puertaVigilada == nullptr) {
        puertaVigilada = objeto;
    }
}

int32_t ComporUsuario::SetBicho(Bicho* bicho)
{
    if (bicho == nullptr) return 1;
    const bool yaEnlazado = dueno != nullptr;
    if (!yaEnlazado) {
        // 1. Owner and the published status record.
        dueno = bicho;
        parametros.Inicializa();
        bicho->SetParametrosPersonaje(&parametros);
        const char* nombre = bicho->GetNombre();
        const bool perro = GetIdentidadPorNombre(nombre) == ALIADO_BRUNDO;
        // 2, 3. Recognised by enemies; selectable or not; interactable.
        if (!perro) PonReconocible(true);
        if (empiezaNoSeleccionado)
            bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        else
            bicho->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        if (empiezaInteractuable) bicho->PonEstado(PALABRA_CONTROL, CONTROL_INTERACTUABLE);
        // 4. The owner named by the data.
        if (registroInicio && registroInicio->dueno[0] != '\0') {
            duenoPersonaje = g_Mundo != nullptr ? g_Mundo->BuscaBicho(registroInicio->dueno) : nullptr;
            bicho->PonEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO);
        }
        // 5. Bound to a player behaviour.
        bicho->PonEstado(PALABRA_CONTROL, CONTROL_ENGANCHADO);
        // 6. What some characters are by name.
        if (std::strcmp(nombre, "ESPIA") == 0) {
            PonMarcado(MARCADO_ESPIA, true);
        } else if (std::strcmp(nombre, "RATERO") == 0) {
            bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_RATERO);
        } else if (perro) {
            PonReconocible(false);
            bicho->PonEstado(PALABRA_MARCADO, MARCADO_PERRO);
            bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_PERRO);
            if (duenoPersonaje == nullptr)
                bicho->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        } else if (std::strcmp(nombre, "TARBEK") == 0) {
            PonReconocible(false);
            bicho->PonEstado(PALABRA_MARCADO_2, MARCADO2_PILOTO);
        }
        // 7. The parts and the actions bound; the carried items remembered.
        if (reproductor) reproductor->SetDueno(bicho);
        if (gestorMovimiento) gestorMovimiento->SetBicho(bicho);
        if (ObjetosPortados* portados = bicho->GetObjetosPortados(); portados != nullptr)
            for (int32_t i = 0; i < portados->Cuenta(); ++i) AnadeObjetoVigilado(portados->GetObjetoEn(i));
        for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente)
            if (CLista<AccionUsuario*>::Valor(nodo)->Engancha(bicho, this) != 0) return 1;
        // 8. Health, reach, endurance, captive starts, random numbers, idle delay.
        if (gestorMuerte) {
            gestorMuerte->SetDueno(bicho);
            gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
        }
        alcance = ALCANCE_POR_DEFECTO;
        bicho->SetEstadoByte1(ESTADO_COMPOR_USUARIO);
        bicho->SetEstadoByte2(0);
        const FilaAliado& fila = GetFilaAliadoPorNombre(nombre);
        aire = AireSegunDificultad(fila);
        agarre = agarreMaximo = fila.resistencia;
        frio = frioMaximo = fila.resistenciaFrio;
        if (empiezaTorturado || empiezaAtado) {
            bicho->PonEstado(PALABRA_CAPTURA, empiezaTorturado ? CAPTURA_TORTURADO : CAPTURA_ATADO);
            PonReconocible(false);
            bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO | ESTADO_NO_SELECCIONADO);
        }
        aleatorio.Siembra(nombre);
        retardoInquieto = 300 + (300 - 27 * GetIdentidadPorNombre(nombre)) % 300;
    }
    // 9. Always: the identity's mark, the script runner bound, and the dog's model out of the
    // hands.
    if (ejecutorMiembro) ejecutorMiembro->SetDueno(bicho, this);
    if (GetFilaRuidosPasosPorNombre(bicho->GetNombre()).marca)
        bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_IDENTIDAD_MARCADA);
    bicho->QuitaModeloArma("brundo");
    EnganchaManejadorArma();
    return 0;
}

int32_t ComporUsuario::PonManejadorArma(std::unique_ptr<ManejadorArma> manejador, const NodoDatos* nodo)
{
    manejadorArma = std::move(manejador);
    if (manejadorArma == nullptr) return 0;
    if (manejadorArma->Inicializa(nodo) != 0) {
        manejadorArma.reset();
        return 1;
    }
    if (dueno != nullptr) EnganchaManejadorArma();
    return 0;
}

// The handler bound to the character, which then holds the first weapon it carries of the pistol,
// the machine gun, the short rifle and the bazooka, in that order (refused when that one is empty).
void ComporUsuario::EnganchaManejadorArma()
{
    if (manejadorArma == nullptr || manejadorArma->SetDueno(dueno, this) != 0) return;
    ObjetosPortados* portados = dueno->GetObjetosPortados();
    if (portados == nullptr) return;
    constexpr struct {
        int32_t tipoObjeto;
        int32_t arma;
    } kArmasIniciales[] = {{OBJ_PISTOLA, CODIGO_ARMA_PISTOLA},
                           {OBJ_METRALLETA, CODIGO_ARMA_METRALLETA},
                           {OBJ_RIFLE, CODIGO_ARMA_RIFLE_CORTO},
                           {OBJ_BAZOOKA, CODIGO_ARMA_BAZOOKA}};
    for (const auto& inicial : kArmasIniciales)
        if (portados->TieneTipo(inicial.tipoObjeto)) {
            manejadorArma->SeleccionaArma(inicial.arma);
            return;
        }
}

void ComporUsuario::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetParametrosPersonaje(nullptr);
        dueno->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        PonReconocible(false);
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO);
        dueno->SetEstadoByte1(0);
    }
    for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente)
        CLista<AccionUsuario*>::Valor(nodo)->Desengancha();
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (reproductor) reproductor->QuitaDueno();
    if (gestorMuerte) gestorMuerte->QuitaDueno();
    if (ejecutorMiembro) ejecutorMiembro->QuitaDueno();
    Compor::QuitaDueno();
}

// ---- The world passes ------------------------------------------------------------------------

void ComporUsuario::BuscaAccionApostarse() { accionApostarse = BuscaAccion(ID_ACCION_APOSTARSE); }

void ComporUsuario::AlGrabarMundo()
{
    for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente)
        CLista<AccionUsuario*>::Valor(nodo)->AlGrabarMundo();
    BuscaAccionApostarse();
}

void ComporUsuario::AlEntrarEnMundo()
{
    for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente)
        CLista<AccionUsuario*>::Valor(nodo)->AlEntrarEnMundo();
    if (dueno != nullptr)
        if (ObjetosPortados* portados = dueno->GetObjetosPortados(); portados != nullptr && portados->Cuenta() > 0)
            cargaGramos += portados->PesoTotal();
    BuscaAccionApostarse();
    if (registroInicio && registroInicio->esconditeInicial[0] != '\0' && g_Mundo != nullptr)
        registroInicio->escondite = g_Mundo->BuscaBicho(registroInicio->esconditeInicial);
}

void ComporUsuario::AlCambiarPosicion()
{
    if (dueno == nullptr || dueno->GetPortador() != nullptr ||
        dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO))
        return;
    if (animacionEnCurso && reproductor) {
        reproductor->Para();
        animacionEnCurso = 0;
    }
}

void ComporUsuario::AlAnadirObjeto(int32_t pesoGramos)
{
    cargaGramos += pesoGramos;
    if (dueno == nullptr) return;
    if (GetTercerValorAliadoPorNombre(dueno->GetNombre()) <= static_cast<float>(cargaGramos))
        dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO);
    else
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO);
}

void ComporUsuario::AlQuitarObjeto(int32_t pesoGramos) { AlAnadirObjeto(-pesoGramos); }

// ---- Save ------------------------------------------------------------------------------------

void ComporUsuario::FallaCarga()
{
    if (dueno != nullptr && dueno->GetParametrosPersonaje() == &parametros) dueno->SetParametrosPersonaje(nullptr);
    LiberaPartes();
    Compor::Libera();
    dueno = nullptr;
}

int32_t ComporUsuario::SerializaPartes(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool hay = gestorMuerte != nullptr;
    if (GrabaCargaPresencia(direccion, hay, flujo)) return 1;
    if (hay) {
        if (!direccion) gestorMuerte.reset(new (std::nothrow) GestorMuerte);
        if (!gestorMuerte || gestorMuerte->GrabaCarga(direccion, flujo) != 0) return 1;
    }
    hay = gestorMovimiento != nullptr;
    if (GrabaCargaPresencia(direccion, hay, flujo)) return 1;
    if (hay) {
        if (!direccion) gestorMovimiento.reset(new (std::nothrow) GestorMovimiento);
        if (!gestorMovimiento || gestorMovimiento->GrabaCarga(direccion, flujo) != 0) return 1;
    }
    hay = reproductor != nullptr;
    if (GrabaCargaPresencia(direccion, hay, flujo)) return 1;
    if (hay) {
        if (!direccion) reproductor.reset(new (std::nothrow) ReproductorAnimacion);
        if (!reproductor || GrabaCargaReproductor(direccion, *reproductor, flujo) != 0) return 1;
        if (!direccion) reproductor->dueno = dueno;
    }
    // The weapon handler is made again by the weapons part before it loads: a save that holds one
    // cannot be loaded where none is made.
    hay = manejadorArma != nullptr;
    if (GrabaCargaPresencia(direccion, hay, flujo)) return 1;
    if (hay) {
        if (!direccion) manejadorArma = GetServiciosPersonajes().CreaManejadorArma();
        if (!manejadorArma || manejadorArma->Serializa(direccion, flujo) != 0) return 1;
        if (!direccion) manejadorArma->ReenganchaTrasCarga(0, this);
    }
    // The script runner saves its executor; loaded, it is bound to the character again.
    hay = ejecutorMiembro != nullptr;
    if (GrabaCargaPresencia(direccion, hay, flujo)) return 1;
    if (hay) {
        if (!direccion) {
            ejecutorMiembro.reset(new (std::nothrow) EjecutorMiembroUsuario);
            if (!ejecutorMiembro || ejecutorMiembro->Inicializa() != 0) return 1;
        }
        if (ejecutorMiembro->GrabaCarga(direccion, flujo) != 0) return 1;
        if (!direccion && dueno != nullptr) ejecutorMiembro->SetDueno(dueno, this);
    }
    return 0;
}

int32_t ComporUsuario::SerializaAcciones(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t numero = acciones.GetCuenta();
    if (GrabaCargaValor(direccion, &numero, flujo)) return 1;
    if (direccion) {
        for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza(); nodo = nodo->siguiente) {
            AccionUsuario* accion = CLista<AccionUsuario*>::Valor(nodo);
            int32_t id = accion->GetIdAccion();
            if (GrabaCargaValor(direccion, &id, flujo) || accion->SerializaYReengancha(direccion, flujo, this) != 0)
                return 1;
        }
    } else {
        // Each action takes at least its id and its configured flag.
        if (numero < 0 || static_cast<uint64_t>(numero) > flujo->GetRestantes() / 5) return 1;
        for (int32_t i = 0; i < numero; ++i) {
            int32_t id = 0;
            if (GrabaCargaValor(direccion, &id, flujo)) return 1;
            const char* clase = GetNombreAccion(id);
            AccionUsuario* accion = clase != nullptr && clase[0] != '\0' ? RegistroAU::CreaPorNombre(clase) : nullptr;
            if (accion == nullptr) return 1;
            if (accion->SerializaYReengancha(direccion, flujo, this) != 0 || !acciones.Anade(accion)) {
                delete accion;
                return 1;
            }
        }
    }
    // The current action by its id.
    bool hayActual = accionActual != nullptr;
    if (GrabaCargaPresencia(direccion, hayActual, flujo)) return 1;
    if (hayActual) {
        int32_t id = accionActual != nullptr ? accionActual->GetIdAccion() : 0;
        if (GrabaCargaValor(direccion, &id, flujo)) return 1;
        if (!direccion) {
            accionActual = nullptr;
            for (NodoAnillo* nodo = acciones.GetPrimero(); nodo != acciones.GetCabeza() && accionActual == nullptr;
                 nodo = nodo->siguiente)
                if (CLista<AccionUsuario*>::Valor(nodo)->GetIdAccion() == id)
                    accionActual = CLista<AccionUsuario*>::Valor(nodo);
            if (accionActual == nullptr) return 1;
        }
    }
    return 0;
}

int32_t ComporUsuario::SerializaResto(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool animando = animacionEnCurso != 0;
    bool parpadeo = parpadeando != 0;
    bool vallas = saltaVallas != 0;
    bool acantilados = saltaAcantilados != 0;
    bool postura = cambiandoPostura != 0;
    bool flasheo = flasheando != 0;
    bool torturado = empiezaTorturado != 0;
    bool atado = empiezaAtado != 0;
    bool noSeleccionado = empiezaNoSeleccionado != 0;
    bool interactuable = empiezaInteractuable != 0;
    bool conRata = rata != 0;
    bool vestido = vestidoAlInicio != 0;
    bool vista = vistaActiva != 0;
    bool paracaidas = paracaidasActivo != 0;
    bool golpeado = golpeadoEsteTick != 0;
    bool graficoParacaidas = false;  // the parachute action is not built: never present

    bool fallo =
        GrabaCargaValor(direccion, &retardoInquieto, flujo) || GrabaCargaValor(direccion, &contadorInquieto, flujo) ||
        GrabaCargaValor(direccion, &animando, flujo) || GrabaCargaValor(direccion, &eventoAlInteractuar, flujo) ||
        GrabaCargaValor(direccion, &eventoManejable, flujo) || GrabaCargaValor(direccion, &eventoRata, flujo) ||
        GrabaCargaValor(direccion, &ticksParpadeo, flujo) || GrabaCargaValor(direccion, &parpadeosRestantes, flujo) ||
        GrabaCargaValor(direccion, &parpadeo, flujo) || GrabaCargaValor(direccion, &graficoTraje, flujo) ||
        GrabaCargaValor(direccion, &vallas, flujo) || GrabaCargaValor(direccion, &acantilados, flujo) ||
        GrabaCargaValor(direccion, &postura, flujo) || GrabaCargaValor(direccion, &flasheo, flujo) ||
        GrabaCargaValor(direccion, &torturado, flujo) || GrabaCargaValor(direccion, &atado, flujo) ||
        GrabaCargaValor(direccion, &noSeleccionado, flujo) || GrabaCargaValor(direccion, &interactuable, flujo) ||
        GrabaCargaValor(direccion, &conRata, flujo);
    fallo = fallo || GrabaCargaValor(direccion, &aire, flujo) || GrabaCargaValor(direccion, &agarre, flujo) ||
            GrabaCargaValor(direccion, &agarreMaximo, flujo) || GrabaCargaValor(direccion, &frio, flujo) ||
            GrabaCargaValor(direccion, &frioMaximo, flujo) || GrabaCargaValor(direccion, &contadorAgotamiento, flujo);
    fallo = fallo || GrabaCargaBicho(direccion, &trajePuesto, flujo) ||
            GrabaCargaBicho(direccion, &enemigoDistraido, flujo) ||
            GrabaCargaBicho(direccion, &enemigoInterrogado, flujo) || GrabaCargaValor(direccion, &modo, flujo) ||
            GrabaCargaValor(direccion, &cargaGramos, flujo) || GrabaCargaValor(direccion, &filaZona, flujo) ||
            GrabaCargaValor(direccion, &vestido, flujo) || GrabaCargaValor(direccion, &vista, flujo) ||
            GrabaCargaValor(direccion, &ticksVista, flujo) || GrabaCargaValor(direccion, &idVista, flujo);
    fallo = fallo || GrabaCargaBicho(direccion, &duenoPersonaje, flujo) ||
            GrabaCargaPresencia(direccion, graficoParacaidas, flujo) || graficoParacaidas ||
            GrabaCargaValor(direccion, &paracaidas, flujo) || GrabaCargaValor(direccion, &graficoNormal, flujo) ||
            GrabaCargaValor(direccion, &golpeado, flujo) || GrabaCargaValor(direccion, &ultimaAccion, flujo) ||
            GrabaCargaValor(direccion, &cuentaDano, flujo);
    if (fallo) return 1;
    // A mode outside 0-5 cannot be run.
    if (!direccion && (modo < MODO_INICIO || modo > MODO_SCRIPT)) return 1;
    if (!direccion) {
        animacionEnCurso = animando;
        parpadeando = parpadeo;
        saltaVallas = vallas;
        saltaAcantilados = acantilados;
        cambiandoPostura = postura;
        flasheando = flasheo;
        empiezaTorturado = torturado;
        empiezaAtado = atado;
        empiezaNoSeleccionado = noSeleccionado;
        empiezaInteractuable = interactuable;
        rata = conRata;
        vestidoAlInicio = vestido;
        vistaActiva = vista;
        paracaidasActivo = paracaidas;
        golpeadoEsteTick = golpeado;
    }
    return 0;
}

int32_t ComporUsuario::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) {
        LiberaPartes();
        Compor::Libera();
        dueno = nullptr;
    }
    // 1. The base part: the initialised flag and the owner.
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (!direccion) FallaCarga();
        return 1;
    }
    if (!inicializado) return 0;
    // 2 to 4. Flags, impact state, reach, status record, random numbers, numbered items, door.
    uint32_t estadoAleatorio = aleatorio.GetEstado();
    bool sembrado = aleatorio.IsSembrado();
    bool fallo = GrabaCargaValor(direccion, &flags, flujo) || GrabaCargaValor(direccion, &estadoImpacto, flujo) ||
                 GrabaCargaValor(direccion, &alcance, flujo) || parametros.GrabaCarga(direccion, flujo) != 0 ||
                 GrabaCargaValor(direccion, &sembrado, flujo) || GrabaCargaValor(direccion, &estadoAleatorio, flujo);
    if (!fallo && !direccion && sembrado) aleatorio.Restaura(estadoAleatorio);
    int32_t numerados = objetosNumerados.GetCuenta();
    fallo = fallo || GrabaCargaValor(direccion, &numerados, flujo);
    if (!fallo && direccion) {
        for (NodoAnillo* nodo = objetosNumerados.GetPrimero(); nodo != objetosNumerados.GetCabeza() && !fallo;
             nodo = nodo->siguiente) {
            Bicho* objeto = CLista<Bicho*>::Valor(nodo);
            fallo = GrabaCargaBicho(direccion, &objeto, flujo) != 0;
        }
    } else if (!fallo) {
        // Each item takes at least its name's length and terminator.
        fallo = numerados < 0 || static_cast<uint64_t>(numerados) > flujo->GetRestantes() / 5;
        for (int32_t i = 0; i < numerados && !fallo; ++i) {
            Bicho* objeto = nullptr;
            fallo = GrabaCargaBicho(direccion, &objeto, flujo) != 0 ||
                    (objeto != nullptr && !objetosNumerados.Anade(objeto));
        }
    }
    fallo = fallo || GrabaCargaBicho(direccion, &puertaVigilada, flujo) != 0;
    // 5 to 8. The parts, the pending order, the actions and the current one.
    fallo = fallo || SerializaPartes(direccion, flujo) != 0;
    fallo = fallo || GrabaCargaOrden(direccion, flujo, &ordenPendiente) != 0;
    fallo = fallo || SerializaAcciones(direccion, flujo) != 0;
    // 9. The health manager told the movement manager again; the record published.
    if (!fallo && !direccion) {
        if (gestorMuerte) gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
        if (dueno != nullptr) dueno->SetParametrosPersonaje(&parametros);
    }
    // 10 to 13. The rest of the fields.
    fallo = fallo || SerializaResto(direccion, flujo) != 0;
    if (fallo) {
        if (!direccion) FallaCarga();
        return 1;
    }
    return 0;
}

// ---- The manual and help keys -----------------------------------------------------------------

const char* GetClaveManualBicho(const Bicho* bicho)
{
    if (bicho == nullptr) return nullptr;
    const char* pagina = nullptr;
    if (bicho->GetTipoCompor() == TIPO_COMPOR_TRAJE) {
        const auto* traje = static_cast<const DatosTraje*>(bicho->GetDatosTipo());
        switch (traje != nullptr ? traje->tipoTraje : int32_t(TRAJE_NINGUNO)) {
        case 1: pagina = "TRAJE_BUCEO"; break;
        case 3: pagina = "SEDUCCION"; break;
        case 5: pagina = "FRIO"; break;
        default: break;
        }
    } else {
        pagina = GetServiciosPersonajeBicho().GetPaginaTipo(bicho->GetTipoCompor());
    }
    return pagina != nullptr && pagina[0] != '\0' ? pagina : nullptr;
}

const char* GetTemaAyudaElemento(int32_t elemento)
{
    for (const TemaAyuda& t : TEMAS_AYUDA) {
        if (t.elemento == FIN_TEMAS_AYUDA) break;
        if (t.elemento == elemento) return t.tema;
    }
    return nullptr;
}
