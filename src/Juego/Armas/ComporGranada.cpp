#include "Juego/Armas/ComporGranada.h"

#include <cmath>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Armas/ComporExplosionMolotov.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/DatosLanzamiento.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

int32_t ComporLanzado::TicksVuelo(const Vector3D& desde, const Vector3D& hasta, bool minimoUno)
{
    const float dx = hasta.x - desde.x, dy = hasta.y - desde.y, dz = hasta.z - desde.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const int32_t ticks = static_cast<int32_t>(d * TICKS_POR_UNIDAD);
    return minimoUno && ticks < 1 ? 1 : ticks;
}

void ComporLanzado::LimpiaCampos()
{
    lanzador = trampa = nullptr;
    destino = Vector3D{};
    poligonoDestino = nullptr;
    ticksVuelo = 0;
    cuenta = 1;
}

int32_t ComporLanzado::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    cuenta = Entero(nodo, "NUMUNIDADES", 1);
    return 0;
}

int32_t ComporLanzado::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaBicho(d, &lanzador, f) != 0 || GrabaCargaPosMundo(d, &destino, &poligonoDestino, f) != 0 ||
        GrabaCargaValor(d, &ticksVuelo, f) != 0)
        return 1;
    if (IsAtableATrampa() && GrabaCargaBicho(d, &trampa, f) != 0) return 1;
    if (GrabaCargaValor(d, &cuenta, f) != 0) return 1;
    return d == CARGA && (cuenta < 0 || ticksVuelo < 0) ? 1 : 0;
}

void ComporLanzado::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_LANZADO: Lanza(parametro); break;
    case EVENTO_ATA_TRAMPA:
        if (IsAtableATrampa()) AtaTrampa(static_cast<Bicho*>(parametro));
        break;
    case EVENTO_DESATA_TRAMPA:
        if (IsAtableATrampa()) trampa = nullptr;
        break;
    case EVENTO_DISPARA_TRAMPA:
        if (IsAtableATrampa() && dueno != nullptr) DisparaEnSitio();
        break;
    default: break;
    }
}

Bicho* SacaProyectil(Bicho* lanzador, Bicho* objeto, int32_t tipo)
{
    if (lanzador == nullptr || objeto == nullptr) return nullptr;
    const int32_t unidades = GetPalabraObjeto(objeto, 0);
    SetPalabraObjeto(objeto, 0, unidades - 1);
    if (unidades <= 1) {
        // The last one flies itself.
        lanzador->SueltaYOculta(objeto);
        return objeto;
    }
    Bicho* proyectil = tipo == OBJ_MOLOTOV     ? CreaMolotovMacro(1)
                       : tipo == OBJ_BOMBA_GAS ? CreaBombaGasMacro(1)
                                               : CreaGranadaMacro(1);
    SeleccionaObjetoDeTipo(lanzador, tipo, true);
    return proyectil;
}

void ComporLanzado::Lanza(const void* parametro)
{
    const auto* datos = static_cast<const DatosLanzamiento*>(parametro);
    if (datos == nullptr || datos->lanzador == nullptr || dueno == nullptr) return;
    // Still in its carrier's hands: one unit leaves them and flies, perhaps a new item of its own.
    if (Bicho* portador = dueno->GetPortador()) {
        Bicho* proyectil = SacaProyectil(portador, dueno, GetCodigoTipo());
        if (proyectil == nullptr) return;
        if (proyectil != dueno) {
            proyectil->RecibeEvento(EVENTO_LANZADO, const_cast<void*>(parametro));
            return;
        }
    }
    lanzador = datos->lanzador;
    destino = Vector3D{datos->destino.x, datos->destino.y, datos->destino.z};
    poligonoDestino = datos->destino.poligono;
    const Vector3D& hasta = datos->paso != nullptr ? datos->paso->GetPosicion() : destino;
    ticksVuelo = TicksVuelo(lanzador->GetPosicion(), hasta, IsVueloMinimoUno());
    QuitaBichoListasMundo(dueno, LISTA_SELE | LISTA_VISI);
    // It is stepped every tick until it lands, whatever lists its data gave it.
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporLanzado::AtaTrampa(Bicho* nueva)
{
    if (trampa != nullptr && trampa != nueva) trampa->RecibeEvento(EVENTO_TRAMPA_SOLTADA, dueno);
    trampa = nueva;
}

void ComporLanzado::Actualiza()
{
    if (lanzador == nullptr || dueno == nullptr) return;
    if (ticksVuelo != 0) {
        --ticksVuelo;
        return;
    }
    Aterriza();
    // Landed once: the item waits for its deletion without acting again.
    lanzador = nullptr;
    BorraBichoMundo(dueno);
}

// ---- The three weapons -----------------------------------------------------------------------

void ComporGranada::Aterriza()
{
    const int32_t aliado = GetParamAccionAliado(GetIdentidadBicho(lanzador));
    const int32_t escena = GetIndiceEscenarioPoligono(poligonoDestino);
    if (lanzador->GetEscenario() == escena)
        AplicaAccion57SobrePunto(lanzador, &destino, aliado, 0, 1.0f);
    else
        AplicaAccion59Especial(lanzador, &destino, escena, aliado, 0, 1.0f);
}

void ComporGranada::DisparaEnSitio()
{
    const Vector3D posicion = dueno->GetPosicion();
    AplicaAccion82Especial(&posicion, dueno->GetPoligono(), 0, 1, 1.0f);
    QuitaBichoListasMundo(dueno, LISTA_SELE | LISTA_VISI);
    dueno->SetVisible(0);
}

void ComporMolotov::Aterriza() { CreaExplosionMolotov(destino, GetIndiceEscenarioPoligono(poligonoDestino)); }

void ComporBombaGas::Aterriza() { CreaExplosionGas(destino, GetIndiceEscenarioPoligono(poligonoDestino)); }

void ComporBombaGas::DisparaEnSitio()
{
    CreaExplosionGas(dueno->GetPosicion(), GetIndiceEscenarioPoligono(dueno->GetPoligono()));
    QuitaBichoListasMundo(dueno, LISTA_SELE | LISTA_VISI);
    dueno->SetVisible(0);
}

Compor* CreaComporGranada() { return new (std::nothrow) ComporGranada; }
Compor* CreaComporMolotov() { return new (std::nothrow) ComporMolotov; }
Compor* CreaComporBombaGas() { return new (std::nothrow) ComporBombaGas; }
