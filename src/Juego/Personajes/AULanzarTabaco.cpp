#include "Juego/Personajes/AULanzarTabaco.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AULanzarTabaco::~AULanzarTabaco() { LimpiaCampos(); }

bool AULanzarTabaco::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_LANZARTABACO) return false;
    if (bicho == nullptr || compor == nullptr || estado == CEBO_LANZANDO) return true;
    if (!bicho->TieneObjetoDeTipo(TIPO_TABACO)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        return true;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    SeleccionaObjetoDeTipo(bicho, TIPO_TABACO, true);
    EmpiezaLanzamiento(*orden, ANGULO_SIN_GIRO);
    return true;
}

void AULanzarTabaco::Lanza()
{
    Bicho* tabaco = bicho->BuscaObjetoDeTipo(TIPO_TABACO);
    compor->SetEnAccion(true);
    if (tabaco == nullptr) return;
    Bicho* proyectil = tabaco;
    if (GetPalabraObjeto(tabaco, PALABRA_CIGARROS) >= 2) {
        // One cigarette of the pack flies; the pack keeps the rest.
        Bicho* unidad = SeparaTabaco(tabaco);
        if (unidad != nullptr) {
            bicho->CogeObjeto(unidad, 0, -1, -1);
            proyectil = unidad;
        }
    }
    SeleccionaObjetoDeTipo(bicho, TIPO_TABACO, false);
    bicho->SacaObjetoDeGrupo(proyectil, destino.x, destino.y, destino.z, destino.poligono,
                             GetEscenarioDePoligono(destino.poligono));
    proyectil->SetVisible(0);
    DatosLanzamiento datos{bicho, nullptr, destino};
    proyectil->RecibeEvento(AULanzarGranada::EVENTO_LANZADO, &datos);
    lanzado = 1;
}

void AULanzarTabaco::AlTerminarAnimacion()
{
    if (!IsEnVentana()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->PonAnimacionAvance(ANIM_MIRAR_POR_VENTANA);
    estado = CEBO_MIRANDO_POR_VENTANA;
}

void AULanzarTabaco::Finaliza(int32_t motivo)
{
    LanzaAlFinalizar();
    if (motivo != FIN_MUERTE && compor != nullptr) compor->ParaAnimacion();
    LimpiaCampos();
}

int32_t AULanzarTabaco::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    Bicho* tabaco = bicho->BuscaObjetoDeTipo(TIPO_TABACO);
    if (tabaco == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_TABACO);
    parametros->numCigarros = GetPalabraObjeto(tabaco, PALABRA_CIGARROS);
    return r;
}

int32_t AULanzarTabaco::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &lanzado, flujo) != 0 ||
        (direccion == CARGA && estado != CEBO_QUIETO && estado != CEBO_LANZANDO &&
         estado != CEBO_MIRANDO_POR_VENTANA)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    if (direccion == CARGA) destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
