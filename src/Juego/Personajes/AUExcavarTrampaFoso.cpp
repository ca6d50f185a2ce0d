#include "Juego/Personajes/AUExcavarTrampaFoso.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/MomentoAnimacion.h"
#include "data/GrabaCarga.h"
#include "data/NodosTexto.h"

namespace {

constexpr float HUECO_COLOCACION = 0.1f;
constexpr int32_t LARGO_NOMBRE_PERSONAJE = 26;

bool IsExcavable(const PoligonoMapa* p) { return p != nullptr && (p->flags & POLIGONO_ENTERRABLE) != 0; }

NodoDatos* Texto(ReservaNodosTexto& r, const char* texto) { return r.CreaValor(texto, std::strlen(texto)); }

NodoDatos* Numero(ReservaNodosTexto& r, float valor)
{
    char texto[48];
    const int n = std::snprintf(texto, sizeof texto, "%f", static_cast<double>(valor));
    return r.CreaValor(texto, static_cast<size_t>(n > 0 ? n : 0));
}

NodoBloque::Miembro Miembro(ReservaNodosTexto& r, const char* tag, NodoDatos* nodo)
{
    return {r.CopiaTexto(tag, std::strlen(tag)), nodo};
}

// ( Cilindro [ .RADIO r .ALTURA h ] )
NodoDatos* Cilindro(ReservaNodosTexto& r, float radio, float altura)
{
    const NodoBloque::Miembro medidas[] = {Miembro(r, "RADIO", Numero(r, radio)),
                                           Miembro(r, "ALTURA", Numero(r, altura))};
    NodoDatos* forma[2] = {Texto(r, "Cilindro"), r.CreaBloque(medidas, 2)};
    return r.CreaLista(forma, 2);
}

}  // namespace

AUExcavarTrampaFoso::~AUExcavarTrampaFoso()
{
    if (IsConfigurada()) Aborta();
}

void AUExcavarTrampaFoso::LimpiaCampos()
{
    estado = FOSO_QUIETO;
    creado = 0;
    posicionDestino = PosMundo{};
    posicionFoso = PosMundo{};
}

void AUExcavarTrampaFoso::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUExcavarTrampaFoso::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    numFosos = 0;
    return AccionUsuario::Configura(nodo);
}

// ---- The pit ---------------------------------------------------------------------------------------

void AUExcavarTrampaFoso::NombreFoso(char* nombre, const char* personaje, int32_t contador)
{
    char cuenta[16];
    const int n = std::snprintf(cuenta, sizeof cuenta, "%.4d", contador);
    const char* ultimas = cuenta + (n > 3 ? n - 3 : 0);
    std::snprintf(nombre, TAM_NOMBRE_ENTIDAD, "%.*s%s_T", LARGO_NOMBRE_PERSONAJE, personaje != nullptr ? personaje : "",
                  ultimas);
}

const NodoDatos* AUExcavarTrampaFoso::NodoFoso(ReservaNodosTexto& r, const char* nombre, const Vector3D& punto,
                                               const char* escena)
{
    NodoDatos* xyz[3] = {Numero(r, punto.x), Numero(r, punto.y), Numero(r, punto.z)};
    const NodoBloque::Miembro pos[] = {Miembro(r, "XYZ", r.CreaLista(xyz, 3)),
                                       Miembro(r, "ESC", Texto(r, escena != nullptr ? escena : ""))};
    const NodoBloque::Miembro charco[] = {Miembro(r, "RADIO", Numero(r, RADIO_FOSO))};
    NodoDatos* zona[2] = {Texto(r, "Charco"), r.CreaBloque(charco, 1)};
    NodoDatos* listas[4] = {Texto(r, "SELE"), Texto(r, "CHOC"), Texto(r, "EJEC"), Texto(r, "VISI")};
    NodoDatos* comportamiento[2] = {Texto(r, "ComporTrampaFoso"), r.CreaBloque(nullptr, 0)};
    const NodoBloque::Miembro animador[] = {Miembro(r, "VOL", Cilindro(r, RADIO_FOSO, 10.0f)),
                                            Miembro(r, "ANI", Texto(r, "HOYO.AN2"))};
    NodoDatos* animadorLista[2] = {Texto(r, "Animador2d"), r.CreaBloque(animador, 2)};
    const NodoBloque::Miembro raiz[] = {
        Miembro(r, "TOKEN", Texto(r, nombre)),
        Miembro(r, "COLORPUNTOLIBRETA", Texto(r, "OBJETO")),
        Miembro(r, "POS", r.CreaBloque(pos, 2)),
        Miembro(r, "HTIP", Texto(r, "TPFS")),
        Miembro(r, "VOLCOLISION", Cilindro(r, RADIO_FOSO, 0.0f)),
        Miembro(r, "ZONASELECCION", r.CreaLista(zona, 2)),
        Miembro(r, "LISTAS", r.CreaLista(listas, 4)),
        Miembro(r, "COMPORTAMIENTO", r.CreaLista(comportamiento, 2)),
        Miembro(r, "ANIMADOR", r.CreaLista(animadorLista, 2)),
    };
    return r.CreaBloque(raiz, 9);
}

void AUExcavarTrampaFoso::CreaFoso()
{
    if (creado != 0) return;
    char nombre[TAM_NOMBRE_ENTIDAD];
    NombreFoso(nombre, bicho->GetNombre(), numFosos);
    const char* escena = g_Mundo != nullptr ? g_Mundo->GetNombreEscenario(bicho->GetEscenario()) : nullptr;
    ReservaNodosTexto reserva;
    const NodoDatos* nodo = NodoFoso(reserva, nombre, Vector3D{posicionFoso.x, posicionFoso.y, posicionFoso.z}, escena);
    Bicho* foso = g_Mundo != nullptr ? new (std::nothrow) Bicho : nullptr;
    if (foso == nullptr || foso->Lee(nodo) != 0) {
        // Nothing was dug: the counter and the shovel stay as they were.
        std::fprintf(stderr, "Pit trap: the pit %s does not load\n", nombre);
        delete foso;
        return;
    }
    foso->PreparaEnMundo();
    if (!g_Mundo->AnadeBicho(foso)) {
        delete foso;
        return;
    }
    g_Mundo->AnadeBichoListas(foso, LISTA_CHOC | LISTA_SELE | LISTA_EJEC);
    foso->InsertaEnPintado();
    ++numFosos;
    creado = 1;
    UsaPala();
}

void AUExcavarTrampaFoso::UsaPala()
{
    Bicho* pala = bicho != nullptr ? bicho->BuscaObjetoDeTipo(TIPO_COMPOR_PALA) : nullptr;
    if (pala == nullptr) return;
    const int32_t usos = GetPalabraObjeto(pala, 0) - 1;
    SetPalabraObjeto(pala, 0, usos);
    if (usos > 0) return;
    SeleccionaObjetoDeTipo(bicho, TIPO_COMPOR_PALA, false);
    bicho->DejaObjetoEnSuelo(pala);
    pala->SetVisible(0);
    if (g_Mundo != nullptr) g_Mundo->BorraBicho(pala);
}

// ---- Orders and steps ------------------------------------------------------------------------------

bool AUExcavarTrampaFoso::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    if (orden->tipo == V_DEJA_DE_IR) {
        if (estado == FOSO_ANDANDO) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = FOSO_FRENANDO;
        } else {
            Termina();
        }
        return true;
    }
    if (orden->tipo != V_EXCAVA_TRAMPA_FOSO || estado == FOSO_EXCAVANDO) return false;
    Empieza(*orden);
    return true;
}

void AUExcavarTrampaFoso::Empieza(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    const PosMundo punto = p != nullptr ? p->pos : PosMundo{};
    bool empezada = false;
    if (IsExcavable(punto.poligono) && bicho->TieneObjetoDeTipo(TIPO_COMPOR_PALA)) {
        posicionDestino = punto;
        compor->SetEnAccion(true);
        PosMundo corregido = punto;
        if (AjustaPosicionDestino(bicho, corregido)) posicionDestino = corregido;
        PosMundo pie;
        uint32_t angulo = 0;
        BuscaPosicionColocacionCilindro(bicho, RADIO_FOSO, posicionDestino, HUECO_COLOCACION, &pie, &angulo,
                                        &posicionFoso);
        posicionDestino = pie;
        empezada = pie.poligono != nullptr && posicionFoso.poligono != nullptr &&
                   compor->IrAPuntoYEncarar(pie, angulo, orden.correr == 1, EL_NORMAL) == 0;
    }
    if (!empezada) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    estado = FOSO_ANDANDO;
    SeleccionaObjetoDeTipo(bicho, TIPO_COMPOR_PALA, true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

bool AUExcavarTrampaFoso::IsSitioValido()
{
    return IsExcavable(posicionDestino.poligono) && bicho->TieneObjetoDeTipo(TIPO_COMPOR_PALA);
}

void AUExcavarTrampaFoso::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if ((estado == FOSO_ANDANDO || estado == FOSO_LEVANTANDOSE) && !IsSitioValido()) {
        Termina();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case FOSO_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
            estado = FOSO_LEVANTANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case FOSO_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            bicho->SetMotorEvitaBichos(0);
            compor->PonAnimacion(ANIM_EXCAVAR_TRAMPA_FOSO);
            estado = FOSO_EXCAVANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case FOSO_EXCAVANDO:
        if (creado == 0 && IsMomentoAnimacion(compor, ANIM_EXCAVAR_TRAMPA_FOSO)) CreaFoso();
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Termina();
        break;
    case FOSO_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUExcavarTrampaFoso::Finaliza(int32_t)
{
    if (bicho != nullptr && bicho->TieneObjetoDeTipo(TIPO_COMPOR_PALA))
        SeleccionaObjetoDeTipo(bicho, TIPO_COMPOR_PALA, false);
    if (compor != nullptr) {
        // A dig cut short still makes its pit.
        if (estado == FOSO_EXCAVANDO && creado == 0) CreaFoso();
        compor->ParaAnimacion();
        estado = FOSO_QUIETO;
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUExcavarTrampaFoso::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (portados != nullptr && portados->TieneTipo(TIPO_COMPOR_PALA)) parametros->PonCapacidad(CAPACIDAD_FOSO);
    return r;
}

int32_t AUExcavarTrampaFoso::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
        numFosos = 0;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D destino{posicionDestino.x, posicionDestino.y, posicionDestino.z};
    PoligonoMapa* poligonoDestino = posicionDestino.poligono;
    Vector3D foso{posicionFoso.x, posicionFoso.y, posicionFoso.z};
    PoligonoMapa* poligonoFoso = posicionFoso.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &destino, &poligonoDestino, flujo) != 0 ||
        GrabaCargaValor(direccion, &creado, flujo) != 0 || GrabaCargaValor(direccion, &numFosos, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &foso, &poligonoFoso, flujo) != 0 ||
        (direccion == CARGA && (estado < FOSO_QUIETO || estado > FOSO_FRENANDO))) {
        LimpiaCampos();
        numFosos = 0;
        Aborta();
        return 1;
    }
    if (direccion == GRABA) return 0;
    posicionDestino = PosMundo{destino.x, destino.y, destino.z, poligonoDestino};
    posicionFoso = PosMundo{foso.x, foso.y, foso.z, poligonoFoso};
    return 0;
}
